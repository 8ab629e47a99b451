#!/usr/bin/env bash
# Autoplay speed and peak memory: plays one game per hero (seed 1) and reports game seconds per wall
# second and the peak resident memory of each run. The target is at least 500 times real time.
#
#   scripts/bench-autoplay.sh [BUILD_DIR] [extra autoplay arguments...]
#   (BUILD_DIR defaults to build/release, else build/ci; e.g. --until chapter:3 --max-minutes 120)
#
# Each game has autoplay's own limit of game minutes unless --max-minutes is given. Exit 0 when every
# game reached its goal at 500 times real time or faster, 1 otherwise, 2 without a binary.
set -euo pipefail
if [[ "${1:-}" == --help || "${1:-}" == -h ]]; then sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0; fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=""
if [[ $# -gt 0 && -d "$1" ]]; then build=$1; shift; fi
if [[ -z "$build" ]]; then
  for b in "$root/build/release" "$root/build/ci"; do [[ -x "$b/apps/cli/vardenhall" ]] && build=$b && break; done
fi
exe="$build/apps/cli/vardenhall"
[[ -x "$exe" ]] || { echo "no vardenhall binary; build first" >&2; exit 2; }

python3 - "$exe" "$@" <<'PY'
import json, resource, subprocess, sys, tempfile, time
exe, extra = sys.argv[1], sys.argv[2:]
worst, lost = None, 0
for hero in (1, 2, 3):
    with tempfile.TemporaryDirectory() as data:
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        t0 = time.perf_counter()
        p = subprocess.run([exe, "autoplay", "--hero", str(hero), "--seed", "1", "--data-dir", data] + extra,
                           capture_output=True, text=True)
        wall = time.perf_counter() - t0
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # KiB, the largest child so far
    try:
        s = json.loads(p.stdout.strip().splitlines()[-1])
    except (IndexError, ValueError):
        sys.exit(f"hero {hero}: no summary (exit {p.returncode}): {p.stderr.strip()[-500:]}")
    lost += 0 if s["reached"] else 1
    ratio = s["gameSeconds"] / wall
    worst = ratio if worst is None else min(worst, ratio)
    print(f"hero {hero}: {s['gameSeconds']:.0f} game s in {wall:.2f} wall s = {ratio:.0f}x real time, "
          f"peak RSS {peak} KiB{'' if peak > before else ' (or less)'}, reached {s['reached']}, goal {s['goal']}")
print(f"slowest: {worst:.0f}x real time (target 500x)" + (f"; {lost} game(s) did not reach the goal" if lost else ""))
sys.exit(0 if worst >= 500 and not lost else 1)
PY
