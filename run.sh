#!/usr/bin/env bash
# Builds and runs the game headless: installs missing Debian packages, configures, builds, then runs
# the demo script (or the arguments given, passed to `vardenhall`). `./run.sh client [ARGS]` builds
# and opens the desktop window instead (`vardenhall-client ARGS`); `./run.sh web [PORT]` builds the
# browser version and serves it on 127.0.0.1 (scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
if [ "${1:-}" = web ]; then
  # The browser build, served on this machine (scripts/web.sh serve [PORT] [--host ADDR]).
  shift
  ./scripts/web.sh build
  exec ./scripts/web.sh serve "$@"
fi
if [ "${1:-}" = client ]; then
  shift
  cmake --build --preset release --target vardenhall-client
  exec ./build/release/apps/client/vardenhall-client "$@"
fi
cmake --build --preset release --target vardenhall
if [ $# -eq 0 ]; then
  # The demo plays in a data folder of its own, so it never touches the player's saves.
  demo_data=$(mktemp -d)
  trap 'rm -rf "$demo_data"' EXIT
  ./build/release/apps/cli/vardenhall run scripts/demo.vhs --data-dir "$demo_data"
else
  exec ./build/release/apps/cli/vardenhall "$@"
fi
