#!/usr/bin/env bash
# The module graph of docs/ARCHITECTURE.md as a checked fact. Fails on:
#   - an include of a game header (a game folder or src/game) from src/platform, the engine layer;
#   - an include of src/game or of the programs (apps/) from a game folder;
#   - an include between two game folders that the ```modules block of ARCHITECTURE.md does not list
#     (each of its lines: a folder, then the folders it may include).
#   check_modules.sh REPO_ROOT
set -uo pipefail
root=$1
src=$root/src
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

declare -A allowed
folders=()
while read -r folder targets; do
  folders+=("$folder")
  allowed[$folder]=" $targets "
done < <(awk '/^```modules$/{f=1; next} /^```/{f=0} f && NF' "$root/docs/ARCHITECTURE.md")
[ ${#folders[@]} -gt 0 ] || { echo "FAIL: docs/ARCHITECTURE.md has no \`\`\`modules block"; exit 1; }
is_game_folder() { [[ " ${folders[*]} " == *" $1 "* ]]; }

# Every game folder of src/ is in the list (a new folder must say what it includes).
for dir in "$src"/*/; do
  name=$(basename "$dir")
  case $name in platform|game) continue ;; esac
  is_game_folder "$name" || fail "src/$name is not in the \`\`\`modules block of docs/ARCHITECTURE.md"
done

# "file<TAB>included path" for every quoted include under a folder.
includes() { grep -rnoE '^#include "[^"]+"' --include='*.h' --include='*.cpp' "$1" | sed -E 's/:[0-9]+:#include "/\t/; s/"$//'; }

while IFS=$'\t' read -r file path; do
  top=${path%%/*}
  if [ "$top" = game ] || is_game_folder "$top"; then fail "${file#"$root"/} (the engine layer) includes $path"; fi
done < <(includes "$src/platform")

for folder in "${folders[@]}"; do
  [ -d "$src/$folder" ] || { fail "the \`\`\`modules block names src/$folder, which does not exist"; continue; }
  while IFS=$'\t' read -r file path; do
    top=${path%%/*}
    case $top in
      game|apps|cli|client) fail "${file#"$root"/} includes $path, above the game folders" ;;
      platform|"$folder") ;;
      *)
        if is_game_folder "$top" && [[ ${allowed[$folder]} != *" $top "* ]]; then
          fail "${file#"$root"/} includes $path: $folder -> $top is not in docs/ARCHITECTURE.md"
        fi ;;
    esac
  done < <(includes "$src/$folder")
done

while IFS=$'\t' read -r file path; do
  case ${path%%/*} in apps|cli|client) fail "${file#"$root"/} (the wiring) includes $path, a program" ;; esac
done < <(includes "$src/game")

[ $failures = 0 ] && echo "the includes follow docs/ARCHITECTURE.md" || echo "$failures include(s) outside the module graph"
[ $failures = 0 ]
