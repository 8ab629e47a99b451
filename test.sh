#!/usr/bin/env bash
# Builds and passes the tests: installs missing Debian packages, builds with g++ and warnings as errors
# and runs the suite, then builds it with clang and runs it once more under the address and
# undefined-behaviour sanitizers, so every run checks both compilers (the golden state hash included);
# the whole-game autoplay cases (label "long") run in the first pass only. Between the two, the browser
# build and its tests (scripts/web.sh). `./test.sh quick` skips the browser and sanitizer passes.
# VH_JOBS=N builds and tests with N jobs (default: every core), for a machine shared with others.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=${VH_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "VH_JOBS must be a whole number of jobs, 1 or more (got \"$jobs\")" >&2
  exit 2
fi
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
if [ "${1:-}" != "quick" ]; then
  # The browser build (Debian's emscripten; dependencies cached by source version outside the tree)
  # and its tests, label "web": the runner under node against this build's runner, the page in chromium.
  JOBS=$jobs ./scripts/web.sh build
  JOBS=$jobs ./scripts/web.sh test
  cmake --preset asan-clang >/dev/null
  cmake --build --preset asan-clang -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan-clang -j "$jobs" -LE long
fi
