"""Draws the balance report from the games scripts/balance-report.sh played.

    balance_report.py DIR --seeds "1 2 3" --heroes "1 2 3" --until ending --max-minutes 120

Reads DIR/games/hH_sS.json (the autoplay summaries), .code (exit codes) and .err, and writes
DIR/index.html with PNG plots beside it: level over game time per hero, game time and deaths per
chapter per hero (box plots over the seeds), stones and diamonds over game time, and tables of the
medians. Exit codes: 0 every game reached its goal, 1 some did not, 3 the report could not be drawn.
"""
import argparse
import html
import json
import os
import statistics
import sys

HEROES = {1: "Arthur", 2: "ZiMo", 3: "Flora"}
COLOURS = {1: "#c0392b", 2: "#2e86c1", 3: "#27ae60"}
CHAPTERS = {1: "Night Town", 2: "Misty Woods", 3: "Sun Desert", 4: "Dragon Valley", 5: "Void", 6: "ending"}


def load(folder, heroes, seeds):
    """Every game as a dict: hero, seed, code, summary (or None), why it failed (or None)."""
    games = []
    for hero in heroes:
        for seed in seeds:
            base = os.path.join(folder, "games", f"h{hero}_s{seed}")
            game = {"hero": hero, "seed": seed, "summary": None, "failure": None}
            try:
                with open(base + ".code") as f:
                    game["code"] = int(f.read().strip() or "-1")
            except (OSError, ValueError):
                game["code"] = -1
            try:
                with open(base + ".json") as f:
                    lines = [line for line in f.read().splitlines() if line.strip()]
                game["summary"] = json.loads(lines[-1]) if lines else None
            except (OSError, ValueError):
                game["summary"] = None
            s = game["summary"]
            if s is None:
                err = ""
                try:
                    with open(base + ".err") as f:
                        err = f.read().strip().splitlines()[-1:] or [""]
                        err = err[0]
                except OSError:
                    pass
                game["failure"] = f"no summary (exit {game['code']}) {err}".strip()
            elif not s.get("reached") or game["code"] != 0:
                game["failure"] = s.get("stuck") or f"exit {game['code']}"
            games.append(game)
    return games


def median(values):
    return statistics.median(values) if values else None


def chapter_of(summary, number):
    for c in summary.get("chapters", []):
        if c.get("chapter") == number:
            return c
    return None


def minutes(seconds):
    return None if seconds is None else seconds / 60


def fmt(value, digits=1):
    if value is None:
        return "–"
    if isinstance(value, float) and not value.is_integer():
        return f"{value:.{digits}f}"
    return f"{int(value)}"


def draw(folder, games, heroes):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    played = [g for g in games if g["summary"]]
    by_hero = {h: [g["summary"] for g in played if g["hero"] == h] for h in heroes}
    pictures = []

    # Level over game time, one panel per hero, a line per seed.
    fig, axes = plt.subplots(1, len(heroes), figsize=(5 * len(heroes), 3.6), squeeze=False, sharey=True)
    for ax, hero in zip(axes[0], heroes):
        for s in by_hero[hero]:
            series = s.get("series", {})
            every = series.get("every", 30)
            level = series.get("level", [])
            ax.step([i * every / 60 for i in range(len(level))], level, where="post", color=COLOURS[hero],
                    alpha=0.55, linewidth=1)
        ax.set_title(HEROES[hero])
        ax.set_xlabel("game minutes")
        ax.grid(alpha=0.3)
    axes[0][0].set_ylabel("level")
    fig.tight_layout()
    fig.savefig(os.path.join(folder, "level.png"), dpi=90)
    plt.close(fig)
    pictures.append(("level.png", "Level over game time (one line per seed)"))

    # Game time and deaths per chapter, a box per hero over the seeds.
    def boxes(name, title, ylabel, pick):
        fig, ax = plt.subplots(figsize=(10, 3.8))
        chapters = [1, 2, 3, 4, 5]
        width = 0.8 / max(len(heroes), 1)
        for k, hero in enumerate(heroes):
            data = []
            for c in chapters:
                values = [pick(ch) for ch in (chapter_of(s, c) for s in by_hero[hero]) if ch]
                data.append(values if values else [float("nan")])
            positions = [c + (k - (len(heroes) - 1) / 2) * width for c in chapters]
            b = ax.boxplot(data, positions=positions, widths=width * 0.9, patch_artist=True,
                           manage_ticks=False, showfliers=True)
            for patch in b["boxes"]:
                patch.set_facecolor(COLOURS[hero])
                patch.set_alpha(0.6)
            ax.plot([], [], color=COLOURS[hero], linewidth=6, alpha=0.6, label=HEROES[hero])
        ax.set_xticks(chapters)
        ax.set_xticklabels([CHAPTERS[c] for c in chapters])
        ax.set_ylabel(ylabel)
        ax.set_title(title)
        ax.grid(axis="y", alpha=0.3)
        ax.legend()
        fig.tight_layout()
        fig.savefig(os.path.join(folder, name), dpi=90)
        plt.close(fig)
        pictures.append((name, title))

    boxes("chapter-time.png", "Game time per chapter (box over the seeds)", "game minutes",
          lambda c: c["seconds"] / 60)
    boxes("chapter-deaths.png", "Deaths per chapter (box over the seeds)", "deaths", lambda c: c["deaths"])

    # Currencies over game time: every seed thin, coloured by hero.
    fig, axes = plt.subplots(1, 2, figsize=(11, 3.6))
    for ax, key, label in ((axes[0], "stones", "Karl's Stones held"), (axes[1], "diamonds", "diamonds held")):
        for hero in heroes:
            for i, s in enumerate(by_hero[hero]):
                series = s.get("series", {})
                every = series.get("every", 30)
                values = series.get(key, [])
                ax.step([j * every / 60 for j in range(len(values))], values, where="post", color=COLOURS[hero],
                        alpha=0.5, linewidth=1, label=HEROES[hero] if i == 0 else None)
        ax.set_title(label)
        ax.set_xlabel("game minutes")
        ax.grid(alpha=0.3)
        ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(folder, "currencies.png"), dpi=90)
    plt.close(fig)
    pictures.append(("currencies.png", "Currencies over game time (one line per seed)"))
    return pictures


def tables(games, heroes):
    """The two tables of medians, as HTML, and the first as plain text."""
    rows, text = [], []
    head = ["hero", "games", "reached", "game minutes", "level at the end", "kills", "deaths", "adverts"]
    for hero in heroes:
        mine = [g for g in games if g["hero"] == hero]
        done = [g["summary"] for g in mine if g["summary"]]
        cells = [HEROES[hero], len(mine), sum(1 for g in mine if not g["failure"]),
                 fmt(minutes(median([s["gameSeconds"] for s in done]))),
                 fmt(median([s["level"] for s in done])), fmt(median([s["kills"] for s in done])),
                 fmt(median([s["deaths"] for s in done])), fmt(median([s.get("adverts", 0) for s in done]))]
        rows.append(cells)
        text.append("  ".join(f"{c!s:>8}" for c in cells))
    overall = "<table><tr>" + "".join(f"<th>{h}</th>" for h in head) + "</tr>"
    overall += "".join("<tr>" + "".join(f"<td>{html.escape(str(c))}</td>" for c in r) + "</tr>" for r in rows)
    overall += "</table>"

    chead = ["hero", "chapter", "game minutes", "level on arrival", "kills", "deaths", "adverts"]
    per = "<table><tr>" + "".join(f"<th>{h}</th>" for h in chead) + "</tr>"
    for hero in heroes:
        done = [g["summary"] for g in games if g["hero"] == hero and g["summary"]]
        for c in range(1, 7):
            chs = [ch for ch in (chapter_of(s, c) for s in done) if ch]
            if not chs:
                continue
            cells = [HEROES[hero], CHAPTERS[c], fmt(minutes(median([ch["seconds"] for ch in chs]))),
                     fmt(median([ch["levelOnArrival"] for ch in chs])), fmt(median([ch["kills"] for ch in chs])),
                     fmt(median([ch["deaths"] for ch in chs])), fmt(median([ch.get("adverts", 0) for ch in chs]))]
            per += "<tr>" + "".join(f"<td>{html.escape(str(x))}</td>" for x in cells) + "</tr>"
    per += "</table>"
    return overall, per, ["  ".join(f"{h:>8}" for h in ["hero", "games", "reached", "minutes", "level",
                                                          "kills", "deaths", "adverts"])] + text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--seeds", required=True, help="seeds played, separated by spaces")
    parser.add_argument("--heroes", required=True, help="heroes played, separated by spaces")
    parser.add_argument("--until", default="ending")
    parser.add_argument("--max-minutes", default="120")
    args = parser.parse_args()
    seeds = [int(s) for s in args.seeds.split()]
    heroes = [int(h) for h in args.heroes.split()]

    games = load(args.folder, heroes, seeds)
    try:
        pictures = draw(args.folder, games, heroes)
    except Exception as e:  # a broken matplotlib or an unwritable folder: say so, exit 3
        print(f"balance-report: the plots could not be drawn: {e}", file=sys.stderr)
        return 3
    overall, per, text = tables(games, heroes)
    failed = [g for g in games if g["failure"]]

    page = ["<!DOCTYPE html>", "<html><head><meta charset=\"utf-8\"><title>Vardenhall balance report</title>",
            "<style>body{font-family:sans-serif;margin:2em;max-width:72em}table{border-collapse:collapse;"
            "margin:1em 0}td,th{border:1px solid #bbb;padding:.25em .6em;text-align:right}"
            "th{background:#eee}td:first-child,td:nth-child(2){text-align:left}img{max-width:100%}</style>",
            "</head><body>", "<h1>Vardenhall balance report</h1>",
            f"<p>The autoplay bot played {len(games)} games: heroes "
            f"{html.escape(', '.join(HEROES[h] for h in heroes))}, seeds {html.escape(args.seeds.replace(' ', ', '))}, "
            f"goal {html.escape(args.until)}, at most {html.escape(args.max_minutes)} game minutes each. "
            f"{len(games) - len(failed)} reached the goal. The summaries are in <code>games/</code>.</p>",
            "<h2>Medians per hero</h2>", overall,
            "<p>Game minutes, kills, deaths and advertisements are per game; the level is the level at the end.</p>",
            "<h2>Medians per hero and chapter</h2>", per,
            "<p>Per chapter, all its visits together (menus opened from it included); the level is the level "
            "on the first arrival.</p>"]
    if failed:
        page.append("<h2>Games that did not reach the goal</h2><ul>")
        page += [f"<li>{HEROES[g['hero']]}, seed {g['seed']}: {html.escape(g['failure'])}</li>" for g in failed]
        page.append("</ul>")
    for name, title in pictures:
        page.append(f"<h2>{html.escape(title)}</h2><img src=\"{name}\" alt=\"{html.escape(title)}\">")
    page.append("</body></html>")
    with open(os.path.join(args.folder, "index.html"), "w") as f:
        f.write("\n".join(page) + "\n")

    print("\n".join(text))
    for g in failed:
        print(f"not reached: {HEROES[g['hero']]} seed {g['seed']}: {g['failure']}")
    print(f"report: {os.path.join(args.folder, 'index.html')}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
