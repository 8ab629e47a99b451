#!/usr/bin/env bash
# Runs the client under a virtual X display with Mesa's software renderer, then checks its picture.
#   run_case.sh CLIENT WORKDIR SCRIPT CHECK-ARGS...
# The data and config folders are fresh in WORKDIR; CHECK-ARGS go to check_screenshot.py with
# @PNG@ and @REPORT@ replaced. SIZE (default 1280x720) is the window's size.
set -euo pipefail
client=$1 work=$2 script=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
png=$work/shot.png report=$work/report.json
# Under the sanitizers, the leak check stays off for the window: the GL driver and the desktop bus
# keep a few allocations past exit, in libraries unloaded by then. The client's own parts are leak
# checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
set +e
XDG_CONFIG_HOME=$work/config LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$client" --data-dir "$work/data" --script "$script" --screenshot "$png" --size "${SIZE:-1280x720}" >"$report" 2>"$work/stderr"
code=$?
set -e
if [ $code -ne 0 ]; then
  echo "the client exited $code"
  cat "$work/stderr"
  exit 1
fi
args=()
for a in "$@"; do
  a=${a//@PNG@/$png}
  args+=("${a//@REPORT@/$report}")
done
# CHECK names another checker beside this script (default check_screenshot.py).
exec python3 "$here/${CHECK:-check_screenshot.py}" "${args[@]}"
