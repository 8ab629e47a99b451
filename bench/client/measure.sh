#!/usr/bin/env bash
# Measures the desktop client under Mesa's software renderer (llvmpipe) on a virtual display at
# 1280x720: the start-up time to the title, the frame time standing in the Night Town after its
# opening, and the frame time of a busy battle (60 enemy models around the hero in the town, the
# area's own enemies joining, swinging and casting). Targets: town <= 8 ms and busy battle <= 16 ms
# on average a frame.
#   bench/client/measure.sh [BUILD_DIR] [FRAMES]
# BUILD_DIR holds apps/client/vardenhall-client (default build/ci); FRAMES is how many frames each
# measurement takes (default 600). Needs xvfb-run and python3.
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/ci}
frames=${2:-600}
client=$build/apps/client/vardenhall-client
if [ ! -x "$client" ]; then
  echo "no client at $client: build it first (cmake --build --preset ci)" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/client/make_busy_assets.py" "$root/assets" "$work/assets" 60
run() {
  XDG_CONFIG_HOME=$work/config LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x800x24" "$client" --size 1280x720 "$@" 2>/dev/null | tail -1
}
# Prints one measurement from the client's report line against its target.
frame_line() {
  python3 -c '
import json, sys
m = json.load(sys.stdin)["measure"]
target = float(sys.argv[2])
verdict = "within" if m["frame_ms_avg"] <= target else "OVER"
print("%s: %d frames, average %.2f ms (target %g ms, %s), 95th percentile %.2f ms; game %.2f ms, drawing %.2f ms; %d objects, %d draws; %s"
      % (sys.argv[1], m["frames"], m["frame_ms_avg"], target, verdict, m["frame_ms_p95"], m["game_ms_avg"],
         m["draw_ms_avg"], m["objects"], m["shapes"], m["renderer"]))' "$@"
}
echo "start-up to the title (5 runs):"
for i in 1 2 3 4 5; do
  run --data-dir "$work/data-title-$i" --measure 0 | python3 -c 'import json,sys; print("  %.0f ms" % json.load(sys.stdin)["startup_ms"])'
done
run --data-dir "$work/data-town" --script "$root/bench/client/town.vhs" --measure "$frames" \
    --screenshot "$work/town.png" | frame_line "town" 8
run --assets "$work/assets" --data-dir "$work/data-busy" --script "$root/bench/client/busy_battle.vhs" \
    --measure "$frames" --screenshot "$work/busy.png" | frame_line "busy battle" 16
