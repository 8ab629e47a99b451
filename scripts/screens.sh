#!/usr/bin/env bash
# Takes the pictures of the screens a player meets (docs/screens/NAME.png) with the client, from the
# scripts the screenshot tests play (tests/client/scripts/screens/NAME.vhs), on a virtual display.
#   scripts/screens.sh [CLIENT]     (default: build/ci/apps/client/vardenhall-client)
set -euo pipefail
case ${1:-} in
  -h|--help) sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
esac
cd "$(dirname "$0")/.."
client=${1:-build/ci/apps/client/vardenhall-client}
[ -x "$client" ] || { echo "no client at $client: build it first (./test.sh quick)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in tests/client/scripts/screens/*.vhs; do
  name=$(basename "$script" .vhs)
  XDG_CONFIG_HOME=$work/config LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x800x24" "$client" --data-dir "$work/$name" --script "$script" \
    --size 960x540 --screenshot "docs/screens/$name.png" >/dev/null
  echo "docs/screens/$name.png"
done
