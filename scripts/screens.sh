#!/usr/bin/env bash
# Takes the README's pictures with the client on a virtual display, from the scripts the screenshot
# tests play: the screens a player meets (docs/screens/NAME.png from tests/client/scripts/screens/),
# each chapter's place (tests/client/scripts/places/), the map, a busy battle (bench/client's crowd)
# and the battle screen (docs/battle.png).
#   scripts/screens.sh [CLIENT]     (default: build/ci/apps/client/vardenhall-client)
set -euo pipefail
case ${1:-} in
  -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
esac
cd "$(dirname "$0")/.."
client=${1:-build/ci/apps/client/vardenhall-client}
[ -x "$client" ] || { echo "no client at $client: build it first (./test.sh quick)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shot OUT SCRIPT SIZE [client options...]
shot() {
  local out=$1 script=$2 size=$3
  shift 3
  XDG_CONFIG_HOME=$work/config LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x800x24" "$client" --data-dir "$work/data-$(basename "$out" .png)" \
    --script "$script" --size "$size" --screenshot "$out" "$@" >/dev/null
  echo "$out"
}
for script in tests/client/scripts/screens/*.vhs; do
  shot "docs/screens/$(basename "$script" .vhs).png" "$script" 960x540
done
for script in tests/client/scripts/places/*.vhs; do
  shot "docs/screens/$(basename "$script" .vhs).png" "$script" 800x450
done
shot docs/screens/map.png tests/client/scripts/screens/map_and_minimap.vhs 800x450
python3 bench/client/make_busy_assets.py assets "$work/assets" 60 >/dev/null
shot docs/screens/busy_battle.png bench/client/busy_battle.vhs 800x450 --assets "$work/assets"
shot docs/battle.png tests/client/scripts/battle_walk.vhs 1280x720
