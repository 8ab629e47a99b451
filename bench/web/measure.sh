#!/usr/bin/env bash
# Measures the browser build (run by hand, not a test): the node runner's autoplay speed against the
# native runner's (the same games, goal >= 0.5x), the page's download size gzipped (goal <= 2.5 MB
# for the whole page), and the time from navigation to the title's first frame on localhost in
# Debian's chromium on software GL (goal <= 500 ms).
#   bench/web/measure.sh [NATIVE_RUNNER] [ROUNDS]
# NATIVE_RUNNER defaults to build/release/apps/cli/vardenhall (built here when missing); ROUNDS (3)
# is how often each game and each page load is measured (the best game time, the median load).
# Needs `scripts/web.sh build` done first.
set -euo pipefail
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
native=${1:-$root/build/release/apps/cli/vardenhall}
rounds=${2:-3}
web=$root/build/web
[ -f "$web/runner/vardenhall.js" ] && [ -f "$web/index.html" ] || { echo "run scripts/web.sh build first" >&2; exit 2; }
if [ ! -x "$native" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target vardenhall >&2)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best wall time of ROUNDS runs of one autoplay game, in seconds.
best() {
  local b="" t i
  for i in $(seq "$rounds"); do
    rm -rf "$work/data"
    t=$( { TIMEFORMAT=%R; time "$@" --data-dir "$work/data" >/dev/null 2>&1; } 2>&1 | tail -1)
    b=$(awk -v a="$b" -v t="$t" 'BEGIN { print (a == "" || t < a) ? t : a }')
  done
  echo "$b"
}
echo "autoplay to the ending, best of $rounds (wall seconds):"
total_native=0 total_web=0
for hero in 1 2 3; do
  args=(autoplay --hero "$hero" --seed 1 --until ending --max-minutes 600)
  n=$(best "$native" "${args[@]}")
  w=$(best node "$web/runner/vardenhall.js" "${args[@]}")
  printf '  hero %s: native %6.2f s, node %6.2f s, %.2fx\n' "$hero" "$n" "$w" "$(awk -v n="$n" -v w="$w" 'BEGIN { print n / w }')"
  total_native=$(awk -v a="$total_native" -v b="$n" 'BEGIN { print a + b }')
  total_web=$(awk -v a="$total_web" -v b="$w" 'BEGIN { print a + b }')
done
printf '  all three: %.2fx native speed (goal >= 0.5x)\n' "$(awk -v n="$total_native" -v w="$total_web" 'BEGIN { print n / w }')"
# The fixed cost of starting (node compiling the wasm, the runtime, the first scene), and the speed of
# the play itself once both have started.
printf 'frames 1\n' > "$work/one.vhs"
n0=$(best "$native" run "$work/one.vhs")
w0=$(best node "$web/runner/vardenhall.js" run "$work/one.vhs")
printf '  start-up (a one-frame script): native %.2f s, node %.2f s\n' "$n0" "$w0"
printf '  the play after start-up: %.2fx native speed\n' \
  "$(awk -v n="$total_native" -v w="$total_web" -v n0="$n0" -v w0="$w0" 'BEGIN { print (n - 3 * n0) / (w - 3 * w0) }')"

echo "download, gzip -9 (what a server that compresses sends):"
sum=0
for f in index.html vardenhall-client.js vardenhall-client.wasm vardenhall-client.data; do
  raw=$(stat -c %s "$web/$f")
  gz=$(gzip -9 -c "$web/$f" | wc -c)
  printf '  %-24s %9d bytes, %9d gzipped\n' "$f" "$raw" "$gz"
  sum=$((sum + gz))
done
printf '  the whole page: %.2f MB gzipped (goal <= 2.5 MB)\n' "$(awk -v s="$sum" 'BEGIN { print s / 1e6 }')"
raw=$(stat -c %s "$web/runner/vardenhall.wasm")
printf '  the node runner: %.2f MB wasm, %.2f MB gzipped\n' "$(awk -v s="$raw" 'BEGIN { print s / 1e6 }')" \
  "$(awk -v s="$(gzip -9 -c "$web/runner/vardenhall.wasm" | wc -c)" 'BEGIN { print s / 1e6 }')"

echo "navigation to the title's first frame, chromium on SwiftShader, localhost:"
node "$root/bench/web/first_frame.mjs" "$root" "$rounds"
