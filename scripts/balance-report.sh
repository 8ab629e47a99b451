#!/usr/bin/env bash
# The balance report: lets the bot play every chosen hero on every chosen seed, in parallel over the
# cores, keeps each game's JSON summary, and writes DIR/index.html with plots (matplotlib) and a table
# of medians, for the people who tune the game.
#
#   scripts/balance-report.sh --seeds 1-10 [--heroes 1,2,3] --out DIR [options]
#
# Options:
#   --seeds LIST      seeds to play: a range (1-10), a list (1,4,7) or both (1-3,9); default 1-10
#   --heroes LIST     heroes: 1 Arthur, 2 ZiMo, 3 Flora, by number or name; default 1,2,3
#   --out DIR         where the summaries (DIR/games/) and the report (DIR/index.html) go; required
#   --until GOAL      the bot's goal, chapter:N or ending (default ending)
#   --max-minutes N   game minutes a game may take (default 120)
#   --jobs N          games played at once (default: the number of cores)
#   --build DIR       the build folder whose apps/cli/vardenhall plays (default build/release, else
#                     build/ci); $VARDENHALL names a binary directly
#
# Exit codes: 0 every game reached its goal; 1 some game did not (the report says which); 2 bad
# arguments or no binary; 3 the report could not be drawn (python3-matplotlib missing:
# scripts/install-deps.sh installs it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
die() { echo "balance-report: $*" >&2; exit 2; }

seeds_arg=1-10 heroes_arg=1,2,3 out="" until=ending minutes=120 jobs=$(nproc) build=""
while [[ $# -gt 0 ]]; do
  case $1 in
    -h|--help) usage; exit 0 ;;
    --seeds|--heroes|--out|--until|--max-minutes|--jobs|--build)
      [[ $# -ge 2 ]] || die "$1 needs a value"
      case $1 in
        --seeds) seeds_arg=$2 ;; --heroes) heroes_arg=$2 ;; --out) out=$2 ;; --until) until=$2 ;;
        --max-minutes) minutes=$2 ;; --jobs) jobs=$2 ;; --build) build=$2 ;;
      esac
      shift 2 ;;
    *) die "unknown argument \"$1\" (see --help)" ;;
  esac
done
[[ -n "$out" ]] || die "--out DIR is required (see --help)"
[[ $jobs =~ ^[1-9][0-9]*$ ]] || die "--jobs must be a positive whole number, not \"$jobs\""
[[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || die "--max-minutes must be a number of minutes, not \"$minutes\""

seeds=()
IFS=, read -ra parts <<< "$seeds_arg"
for p in "${parts[@]}"; do
  if [[ $p =~ ^([0-9]+)-([0-9]+)$ ]]; then
    (( BASH_REMATCH[1] <= BASH_REMATCH[2] )) || die "--seeds: the range \"$p\" runs backwards"
    for ((s = BASH_REMATCH[1]; s <= BASH_REMATCH[2]; s++)); do seeds+=("$s"); done
  elif [[ $p =~ ^[0-9]+$ ]]; then
    seeds+=("$p")
  else
    die "--seeds takes ranges and numbers like 1-10 or 1,4,7, not \"$p\""
  fi
done
[[ ${#seeds[@]} -gt 0 ]] || die "--seeds names no seed"

heroes=()
IFS=, read -ra parts <<< "$heroes_arg"
for p in "${parts[@]}"; do
  case ${p,,} in
    1|arthur) heroes+=(1) ;; 2|zimo) heroes+=(2) ;; 3|flora) heroes+=(3) ;;
    *) die "--heroes takes 1, 2, 3 (or arthur, zimo, flora), not \"$p\"" ;;
  esac
done

exe=${VARDENHALL:-}
if [[ -z "$exe" ]]; then
  if [[ -n "$build" ]]; then
    exe="$build/apps/cli/vardenhall"
  else
    for b in "$root/build/release" "$root/build/ci"; do
      [[ -x "$b/apps/cli/vardenhall" ]] && exe="$b/apps/cli/vardenhall" && break
    done
  fi
fi
[[ -n "$exe" && -x "$exe" ]] || die "no vardenhall binary${exe:+ at $exe}; build first (./run.sh builds one)"
[[ $until == ending || $until =~ ^chapter:[1-5]$ ]] || die "--until must be chapter:1..chapter:5 or ending"

python=/usr/bin/python3
[[ -x $python ]] || python=python3
if ! "$python" -c "import matplotlib" 2>/dev/null; then
  echo "balance-report: $python has no matplotlib; scripts/install-deps.sh installs python3-matplotlib" >&2
  exit 3
fi

games="$out/games"
mkdir -p "$games"
rm -f "$games"/h*_s*.json "$games"/h*_s*.err "$games"/h*_s*.code
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One game: its summary, its standard error and its exit code, each in a file of its own.
play() {
  local hero=$1 seed=$2 name="h$1_s$2" code=0
  local data="$work/$name"
  "$exe" autoplay --hero "$hero" --seed "$seed" --until "$until" --max-minutes "$minutes" --data-dir "$data" \
    > "$games/$name.json" 2> "$games/$name.err" || code=$?
  rm -rf "$data"
  echo "$code" > "$games/$name.code"
}
export -f play
export exe until minutes work games

total=$(( ${#heroes[@]} * ${#seeds[@]} ))
for h in "${heroes[@]}"; do for s in "${seeds[@]}"; do echo "$h $s"; done; done |
  xargs -P "$jobs" -n 2 bash -c 'play "$@"' _ &
runner=$!

bar() {
  local done=$1 width=40
  local filled=$(( done * width / total ))
  printf '\r[%s%s] %d/%d games' "$(printf '%*s' "$filled" '' | tr ' ' '#')" \
    "$(printf '%*s' $(( width - filled )) '')" "$done" "$total" >&2
}
if [[ -t 2 ]]; then
  while kill -0 "$runner" 2>/dev/null; do
    bar "$(find "$games" -name 'h*_s*.code' | wc -l)"
    sleep 0.5
  done
fi
wait "$runner" || true
[[ -t 2 ]] && { bar "$total"; echo >&2; }

"$python" "$root/scripts/balance_report.py" "$out" --seeds "${seeds[*]}" --heroes "${heroes[*]}" \
  --until "$until" --max-minutes "$minutes" || exit $?
