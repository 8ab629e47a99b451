#!/usr/bin/env bash
# Measures the desktop client under Mesa's software renderer on a virtual display: the start-up
# time to the title, and the frame time of a busy battle (60 enemy models around the hero).
#   bench/client/measure.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/ci}
frames=${2:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/client/make_busy_assets.py" "$root/assets" "$work/assets" 60
run() {
  XDG_CONFIG_HOME=$work/config LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/apps/client/vardenhall-client" --size 1280x720 "$@" 2>/dev/null | tail -1
}
echo "start-up to the title (5 runs):"
for i in 1 2 3 4 5; do run --data-dir "$work/data-title" --measure 0 | python3 -c 'import json,sys; print("  %.0f ms" % json.load(sys.stdin)["startup_ms"])'; done
echo "busy battle, $frames frames:"
run --assets "$work/assets" --data-dir "$work/data" --script "$root/bench/client/busy_battle.vhs" \
    --measure "$frames" --screenshot "$work/busy.png"
