#!/usr/bin/env bash
# Builds one fuzz entry with clang and libFuzzer (address and undefined-behaviour sanitizers) and runs
# it for a given time on a working copy of its corpus.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   TARGET: save (the save codec in memory), slot (a resume through the slot files), data (scene,
#           template and controller loader), script (console script reader)
#   FUZZ_WORKERS=N runs N processes in parallel (default 1).
#   FUZZ_BUILD_DIR=DIR runs the fuzz programs already built in DIR instead of building build/fuzz.
# New inputs land in build/fuzz/corpus-TARGET; crashes in build/fuzz/artifacts-TARGET. Copy a small
# input that found a fault into tests/fuzz/corpus/TARGET so that CTest replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '2,11s/^# \{0,1\}//p' "$0"
  exit 0
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 save|slot|data|script SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
case "$target" in
  save|slot|data|script) ;;
  *) echo "unknown fuzz target \"$target\" (save, slot, data or script)" >&2; exit 2 ;;
esac
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "SECONDS must be a whole number of seconds, 1 or more" >&2
  exit 2
fi
if [ -n "${FUZZ_BUILD_DIR:-}" ]; then
  build=$FUZZ_BUILD_DIR
  [ -x "$build/tests/fuzz/fuzz_$target" ] || { echo "no fuzz_$target in $build/tests/fuzz" >&2; exit 2; }
else
  build=build/fuzz
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVH_BUILD_FUZZERS=ON -DVH_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target "fuzz_$target" -j "${FUZZ_BUILD_JOBS:-3}"
fi
corpus="$build/corpus-$target"
artifacts="$build/artifacts-$target"
mkdir -p "$corpus" "$artifacts"
cp -n "tests/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
workers=${FUZZ_WORKERS:-1}
parallel=()
if [ "$workers" -gt 1 ]; then parallel=(-fork="$workers" -ignore_crashes=0); fi
# Real saves and scripts are a few kilobytes; longer inputs only slow the search down.
case " $* " in *" -max_len="*) ;; *) set -- -max_len=8192 "$@" ;; esac
dict=()
if [ -f "tests/fuzz/$target.dict" ]; then dict=(-dict="tests/fuzz/$target.dict"); fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
exec "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$artifacts/" \
  -print_final_stats=1 "${parallel[@]}" "${dict[@]}" "$@" "$corpus"
