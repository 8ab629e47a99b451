#!/usr/bin/env bash
# Keeps the README and docs/ true: every relative link must lead to a file of the repository (no
# link may leave it), and every command of their ```sh blocks is run as a new user would run it, and
# must exit as the block says (0 unless the line ends with "# exits N").
#   check_docs.sh commands REPO_ROOT VARDENHALL_BINARY CLIENT_BINARY|-
#   check_docs.sh fuzz REPO_ROOT BUILD_DIR      (a build with the libFuzzer programs)
#
# commands: each command runs twice, from the repository's root, in a fresh home of its own (HOME,
# no XDG_DATA_HOME, no VARDENHALL_DATA_DIR, TMPDIR inside it): a command that works once but not
# again, or that needs the tester's own saves, fails. `./run.sh ARGS` runs as `vardenhall ARGS`,
# which is what the script does once the build is done, and plain `./run.sh` plays the line that
# run.sh plays without a display. `./run.sh client ARGS` runs the window under a virtual display when
# the client is built (plain `./run.sh client` is interactive: the client's window cases play it).
# Build, test and install commands (cmake, ctest, ./test.sh) are what runs this very test and its
# neighbours (install.runsInstalled). Every shell script of the repository must answer --help.
#
# fuzz: each fuzzing line (./scripts/fuzz.sh TARGET SECONDS) runs for two seconds on the programs of
# BUILD_DIR, so a dictionary or an option the fuzzer refuses is found here, not when someone fuzzes.
set -uo pipefail
mode=$1
root=$2
docs=("$root/README.md" "$root"/docs/*.md)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The ```sh lines of every document, as "DOC<TAB>LINE".
sh_lines() {
  local doc line in_block
  for doc in "${docs[@]}"; do
    in_block=0
    while IFS= read -r line; do
      if [[ $line == '```sh'* ]]; then in_block=1; continue; fi
      if [[ $line == '```'* ]]; then in_block=0; continue; fi
      [ $in_block = 1 ] && printf '%s\t%s\n' "$doc" "$line"
    done <"$doc"
  done
}

# Runs `cmd` in a fresh home, from the repository's root; "ok" or a failure with the output.
run_fresh() {
  local doc=$1 line=$2 cmd=$3 want=$4 round=$5 home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/tmp"
  (cd "$root" && env -u VARDENHALL_DATA_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" TMPDIR="$home/tmp" \
     bash -c "$cmd") >"$work/out" 2>&1 </dev/null
  local got=$?
  if [ "$got" != "$want" ]; then
    fail "$doc: \`$line\` exited $got, wanted $want (run $round)"
    sed 's/^/    /' "$work/out" | head -20
    return 1
  fi
  return 0
}

check_links() {
  local doc dir target path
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
}

# A ```vhs block shows a console script: each of its lines must be a line of an example script that
# this test runs, so what the reader copies is what was played.
check_script_blocks() {
  local doc line in_block
  for doc in "${docs[@]}"; do
    in_block=0
    while IFS= read -r line; do
      # 0 outside a block, 1 inside a console script block, 2 inside any other block
      if [[ $line == '```'* ]]; then
        if [ $in_block = 0 ]; then [[ $line == '```vhs' ]] && in_block=1 || in_block=2; else in_block=0; fi
        continue
      fi
      if [ $in_block = 1 ] && ! grep -qxF -- "$line" "$root"/docs/examples/*.vhs; then
        fail "$doc shows a script line that no example plays: $line"
      fi
    done <"$doc"
  done
}

check_commands() {
  local exe=$1 client=$2 doc line want cmd bot_game
  # The line run.sh plays when it is given nothing and there is no display.
  eval "$(grep -E '^bot_game=\(' "$root/run.sh")" || { fail "run.sh has no bot_game line"; return; }
  while IFS=$'\t' read -r doc line; do
    want=0
    if [[ $line =~ \#\ exits\ ([0-9]+) ]]; then want=${BASH_REMATCH[1]}; fi
    line=${line%%#*}
    line=$(echo "$line" | sed -E 's/[[:space:]]+$//')
    [ -z "$line" ] && continue
    case $line in
      cmake\ *|ctest*|./test.sh*|./run.sh\ client) continue ;;
      ./run.sh\ web*|./scripts/web.sh*|./bench/web/*) continue ;; # the browser build: ./test.sh builds and tests it
      ./run.sh\ client\ *)
        if [ "$client" = - ] || ! command -v xvfb-run >/dev/null; then echo "skipped (no client): $line"; continue; fi
        cmd="LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a \"$client\" ${line#./run.sh client }" ;;
      ./run.sh) cmd="\"$exe\" ${bot_game[*]}" ;;
      ./run.sh\ *) cmd="\"$exe\" ${line#./run.sh }" ;;
      vardenhall\ *) cmd="\"$exe\" ${line#vardenhall }" ;;
      ./build/*|vardenhall-client*) continue ;; # built only with their optional targets
      ./scripts/fuzz.sh*|*=*\ ./scripts/fuzz.sh*|./scripts/soak.sh*) continue ;; # long: the fuzz mode and --help
      *) cmd=$line ;;
    esac
    run_fresh "$doc" "$line" "$cmd" "$want" 1 && run_fresh "$doc" "$line" "$cmd" "$want" 2 && echo "ok (twice): $line"
  done < <(sh_lines)

  local script
  while IFS= read -r script; do
    if "$script" --help >"$work/out" 2>&1 </dev/null && [ -s "$work/out" ] && ! grep -q Traceback "$work/out"; then
      echo "ok: ${script#"$root"/} --help"
    else
      fail "${script#"$root"/} --help did not print its help"
      sed 's/^/    /' "$work/out" | head -10
    fi
  done < <(find "$root/scripts" "$root/bench" "$root/tools" -name '*.sh' -type f | sort)
}

check_fuzzing() {
  local build=$1 doc line seconds
  while IFS=$'\t' read -r doc line; do
    line=${line%%#*}
    [[ $line =~ \./scripts/fuzz\.sh\ ([a-z]+)\ ([0-9]+) ]] || continue
    seconds=${BASH_REMATCH[2]}
    line=$(echo "$line" | sed -E "s/ $seconds\$/ 2/; s/ $seconds / 2 /; s/[[:space:]]+$//")
    if (cd "$root" && FUZZ_BUILD_DIR="$build" bash -c "$line") >"$work/out" 2>&1 </dev/null; then
      echo "ok: $line"
    else
      fail "$doc: \`$line\` failed"
      tail -20 "$work/out" | sed 's/^/    /'
    fi
  done < <(sh_lines)
}

case $mode in
  commands)
    check_links
    check_script_blocks
    check_commands "$3" "${4:--}" ;;
  fuzz) check_fuzzing "$3" ;;
  *) echo "usage: check_docs.sh commands|fuzz ..." >&2; exit 2 ;;
esac
[ $failures = 0 ] && echo "every link and command holds" || echo "$failures problem(s)"
[ $failures = 0 ]
