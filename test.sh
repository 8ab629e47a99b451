#!/usr/bin/env bash
# Builds and passes the tests: installs missing Debian packages, builds with g++ and warnings as errors
# and runs the suite, then builds it with clang and runs it once more under the address and
# undefined-behaviour sanitizers, so every run checks both compilers (the golden state hash included);
# the whole-game autoplay cases (label "long") run in the first pass only.
# `./test.sh quick` skips the sanitizer pass. VH_JOBS=N builds and tests with N jobs (default: every
# core), for a machine shared with others.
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
  cmake --preset asan-clang >/dev/null
  cmake --build --preset asan-clang -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan-clang -j "$jobs" -LE long
fi
