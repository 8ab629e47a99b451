#!/usr/bin/env bash
# Soak: plays autoplay games back to back for MINUTES wall minutes, samples the resident memory of the
# running game every second, and reports the memory slope (after a warm-up) and every error the games
# logged. Not part of CI.
#
#   scripts/soak.sh MINUTES [BUILD_DIR]     (BUILD_DIR defaults to build/release, else build/ci)
#
# Each game is a fresh data folder, hero 1..3 in turn and seeds 1, 2, 3, ...; a game runs to the ending
# or for at most 100000 game minutes. Exit 0 when memory stayed flat (under 64 KiB a minute) and no
# error was logged, 1 otherwise.
set -euo pipefail
if [[ "${1:-}" == --help || "${1:-}" == -h ]]; then sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0; fi
minutes=${1:?usage: scripts/soak.sh MINUTES [BUILD_DIR]}
[[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "MINUTES must be a number" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-}
if [[ -z "$build" ]]; then
  for b in "$root/build/release" "$root/build/ci"; do [[ -x "$b/apps/cli/vardenhall" ]] && build=$b && break; done
fi
exe="$build/apps/cli/vardenhall"
[[ -x "$exe" ]] || { echo "no vardenhall binary in ${build:-build/release or build/ci}; build first" >&2; exit 2; }

python3 - "$exe" "$minutes" <<'PY'
import json, os, subprocess, sys, tempfile, time

exe, minutes = sys.argv[1], float(sys.argv[2])
deadline = time.monotonic() + minutes * 60
samples = []          # (seconds since the game started, KiB) for the current game
slopes, errors, games = [], [], 0

def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None

def slope(points):
    # Least squares over the samples after the first tenth (start-up and the first scenes).
    pts = points[len(points) // 10:]
    if len(pts) < 10:
        return None
    n = len(pts)
    mx = sum(t for t, _ in pts) / n
    my = sum(m for _, m in pts) / n
    sxx = sum((t - mx) ** 2 for t, _ in pts)
    return sum((t - mx) * (m - my) for t, m in pts) / sxx * 60 if sxx else None

seed = 0
while time.monotonic() < deadline:
    seed += 1
    hero = (seed - 1) % 3 + 1
    with tempfile.TemporaryDirectory() as data:
        p = subprocess.Popen([exe, "autoplay", "--hero", str(hero), "--seed", str(seed), "--data-dir", data,
                              "--max-minutes", "100000"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        start, points = time.monotonic(), []
        while p.poll() is None:
            if time.monotonic() > deadline:
                p.terminate()
                break
            m = rss_kib(p.pid)
            if m:
                points.append((time.monotonic() - start, m))
            time.sleep(1)
        out, err = p.communicate()
    games += 1
    s = slope(points)
    peak = max((m for _, m in points), default=0)
    summary = {}
    try:
        summary = json.loads(out.strip().splitlines()[-1]) if out.strip() else {}
    except ValueError:
        errors.append(f"game {games}: unreadable summary")
    if summary.get("errors"):
        errors.append(f"game {games} (hero {hero}, seed {seed}): {summary['errors']} errors, first: {summary.get('firstError')}")
    if p.returncode not in (0, 1, -15):
        errors.append(f"game {games} (hero {hero}, seed {seed}): exit {p.returncode}: {err.strip()[-300:]}")
    if s is not None:
        slopes.append(s)
    print(f"game {games}: hero {hero} seed {seed}, {len(points)} s, peak {peak} KiB, slope "
          f"{'n/a' if s is None else f'{s:.1f} KiB/min'}, reached {summary.get('reached')}, "
          f"game time {summary.get('gameSeconds')} s", flush=True)

worst = max(slopes, default=0.0)
print(f"soak: {games} games, worst memory slope {worst:.1f} KiB/min, {len(errors)} with errors")
for e in errors:
    print("  " + e)
sys.exit(0 if worst < 64 and not errors else 1)
PY
