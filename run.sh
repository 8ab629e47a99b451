#!/usr/bin/env bash
# Builds and runs the game headless: installs missing Debian packages, configures, builds, then runs
# the demo script (or the arguments given, passed to `vardenhall`).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vardenhall
if [ $# -eq 0 ]; then
  exec ./build/release/apps/cli/vardenhall run scripts/demo.vhs
else
  exec ./build/release/apps/cli/vardenhall "$@"
fi
