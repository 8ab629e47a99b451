#!/usr/bin/env bash
# Keeps the README and docs/ true: every relative link must lead to a file of the repository (no
# link may leave it), and every command of their ```sh blocks is run here and must exit as the
# block says (0 unless the line ends with "# exits N").
#   check_docs.sh REPO_ROOT VARDENHALL_BINARY [CLIENT_BINARY]
# `./run.sh ARGS` is run as `vardenhall ARGS`, which is what the script does once the build is done;
# plain `./run.sh` plays the demo. `./run.sh client ARGS` runs the window under a virtual display
# when the client is built (plain `./run.sh client` is interactive: the client's window cases play
# it). Build and test commands (cmake, ctest, ./test.sh) are what runs this very test, and the
# long-running scripts (fuzzing, soak) only have to exist and answer --help: fuzzing's corpora are
# replayed by their own CTest cases, and the soak is a script run by hand. The browser build's script
# (scripts/web.sh) and its benchmark the same: `./test.sh` builds and tests it.
set -uo pipefail
root=$1
exe=$2
client=${3:-}
docs=("$root/README.md" "$root"/docs/*.md)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for doc in "${docs[@]}"; do
  dir=$(dirname "$doc")
  # Links: [text](target) with no scheme, resolved from the document's folder.
  while IFS= read -r target; do
    target=${target%%#*}
    [ -z "$target" ] && continue
    case $target in
      *://*|mailto:*) fail "$doc links outside the repository: $target"; continue ;;
    esac
    [ -e "$dir/$target" ] || fail "$doc links to a missing file: $target"
  done < <(grep -oE '\]\([^)]+\)' "$doc" | sed -E 's/^\]\(//; s/\)$//')
  # Files and folders named in backticks that look like repository paths must exist too.
  while IFS= read -r path; do
    [ -e "$root/$path" ] || fail "$doc names a missing path: $path"
  done < <(grep -oE '`(docs|scripts|tools|tests|bench|apps|assets)/[A-Za-z0-9_./-]+`' "$doc" | tr -d '`' | sort -u)
done

run_line() {
  local doc=$1 line=$2 want=0
  if [[ $line =~ \#\ exits\ ([0-9]+) ]]; then want=${BASH_REMATCH[1]}; fi
  line=${line%%#*}
  line=$(echo "$line" | sed -E 's/[[:space:]]+$//')
  [ -z "$line" ] && return
  local cmd
  case $line in
    cmake\ *|ctest*|./test.sh*) return ;;
    ./run.sh\ client)
      return ;;
    ./run.sh\ client\ *)
      if [ -z "$client" ] || ! command -v xvfb-run >/dev/null; then echo "skipped (no client): $line"; return; fi
      cmd="LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a \"$client\" ${line#./run.sh client }" ;;
    ./run.sh\ web*) return ;; # builds the browser version and serves it until stopped
    ./run.sh) cmd="\"$exe\" run scripts/demo.vhs --data-dir \"$work/demo\"" ;;
    ./run.sh\ *) cmd="\"$exe\" ${line#./run.sh }" ;;
    vardenhall\ *) cmd="\"$exe\" ${line#vardenhall }" ;;
    ./scripts/fuzz.sh*|./scripts/soak.sh*|./scripts/web.sh*|./bench/web/*|*=*\ ./scripts/fuzz.sh*|vardenhall-client*|./build/*)
      local tool=${line#*=* }
      tool=${tool%% *}
      case $tool in
        vardenhall-client|./build/*) return ;; # built only with their optional targets
      esac
      [ -x "$root/$tool" ] || fail "$doc: $tool is not an executable script"
      "$root/$tool" --help >/dev/null 2>&1 || fail "$doc: $tool --help failed"
      return ;;
    *) cmd=$line ;;
  esac
  mkdir -p "$work/tmp"
  (cd "$root" && VARDENHALL_DATA_DIR="$work/data" HOME="$work/home" XDG_DATA_HOME="$work/xdg" TMPDIR="$work/tmp" \
     eval "$cmd") >"$work/out" 2>&1
  local got=$?
  if [ "$got" != "$want" ]; then
    fail "$doc: \`$line\` exited $got, wanted $want"
    sed 's/^/    /' "$work/out" | head -20
  else
    echo "ok: $line"
  fi
}

# A ```vhs block shows a console script: each of its lines must be a line of an example script
# that this test runs, so what the reader copies is what was played.
for doc in "${docs[@]}"; do
  in_block=0
  while IFS= read -r line; do
    # 0 outside a block, 1 inside a console script block, 2 inside any other block
    if [[ $line == '```'* ]]; then
      if [ $in_block = 0 ]; then [[ $line == '```vhs' ]] && in_block=1 || in_block=2; else in_block=0; fi
      continue
    fi
    if [ $in_block = 1 ] && ! cat "$root"/docs/examples/*.vhs | grep -qxF -- "$line"; then
      fail "$doc shows a script line that no example plays: $line"
    fi
  done < "$doc"
done

for doc in "${docs[@]}"; do
  in_block=0
  while IFS= read -r line; do
    if [[ $line == '```sh'* ]]; then in_block=1; continue; fi
    if [[ $line == '```'* ]]; then in_block=0; continue; fi
    [ $in_block = 1 ] && run_line "$doc" "$line"
  done < "$doc"
done

[ $failures = 0 ] && echo "every link and command holds" || echo "$failures problem(s)"
[ $failures = 0 ]
