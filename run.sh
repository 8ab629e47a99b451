#!/usr/bin/env bash
# Builds and runs the game. Installs the Debian packages it needs when any is missing, builds the
# Release programs into build/release/apps/ (build output on standard error; nothing is rebuilt when
# nothing changed), then:
#   ./run.sh              with a display, opens the window; without one, lets the bot play a whole
#                         game as ZiMo (seed 1, in a fresh data folder) and prints a short summary
#   ./run.sh client ARGS  the window, vardenhall-client ARGS (./run.sh client --help)
#   ./run.sh web [PORT]   builds the browser version and serves it on 127.0.0.1 (scripts/web.sh)
#   ./run.sh ARGS         the headless runner, vardenhall ARGS (./run.sh --help)
set -euo pipefail
cd "$(dirname "$0")"
# What a bare ./run.sh plays without a display (the docs test plays this very line).
bot_game=(autoplay --hero zimo --seed 1 --until ending --summary text)
build=build/release
./scripts/install-deps.sh >&2
[ -f "$build/build.ninja" ] || cmake --preset release >&2
if [ "${1:-}" = web ]; then
  shift
  ./scripts/web.sh build >&2
  exec ./scripts/web.sh serve "$@"
fi
window=0
if [ "${1:-}" = client ]; then
  window=1
  shift
elif [ $# -eq 0 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  window=1
fi
if [ $window = 1 ]; then
  cmake --build --preset release --target vardenhall-client >&2
  exec "./$build/apps/client/vardenhall-client" "$@"
fi
cmake --build --preset release --target vardenhall >&2
[ $# -gt 0 ] || set -- "${bot_game[@]}"
exec "./$build/apps/cli/vardenhall" "$@"
