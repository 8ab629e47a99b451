#!/usr/bin/env bash
# A game played in the window with real clicks and key presses (xdotool on a virtual X display) is
# recorded, and the runner replays the recording to the same state.
#   record_replay.sh CLIENT RUNNER WORKDIR
# From an empty data folder, on the hero choice: a click on Flora, Escape backs out of her details,
# the arrows walk the focus to Arthur and Enter chooses and confirms him. In the Night Town: F1 and a
# console line typed in (its letters are game keys: none may reach the game, and the Enter that ends
# it must not be lost), then a walk with D. Then the client is stopped as a player closes it.
set -euo pipefail
client=$1 runner=$2 work=$3
rm -rf "$work"
mkdir -p "$work/live" "$work/replay"
cd "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

cat >drive.sh <<'EOF'
#!/bin/sh
set -e
XDG_CONFIG_HOME=$PWD/config LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  "$CLIENT" --data-dir "$PWD/live" --record "$PWD/played.vhs" >client.out 2>client.err &
pid=$!
window=
for i in $(seq 100); do
  window=$(xdotool search --name '^Vardenhall$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window"; kill $pid; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"
key() { xdotool key "$1"; sleep "$2"; }
xdotool mousemove --window "$window" 432 470 click 1; sleep 0.4   # Flora
key Escape 0.4                                                     # back out of her details
key Right 0.1; key Right 0.1; key Return 1.2                       # Arthur
key Return 0.6                                                     # Confirm
key F1 0.3
xdotool type --delay 20 "set level 5"
key Return 0.2
key F1 0.2
xdotool keydown d; sleep 0.4; xdotool keyup d; sleep 0.2
kill -TERM $pid
wait $pid
EOF
chmod +x drive.sh
CLIENT=$client xvfb-run -a -s "-screen 0 1280x800x24" ./drive.sh || { echo "the client failed"; cat client.err; exit 1; }

fail() { echo "$1"; echo "--- recording:"; cat played.vhs; echo "--- client:"; cat client.out client.err; exit 1; }
for line in "tap FloraButton" "tap Back" "tap ArthurButton" "tap Confirm" "set level 5" "stick 1 0"; do
  grep -qx "$line" played.vhs || fail "the recording lacks \"$line\""
done
# Nothing typed into the console line reached the game as a key.
awk '/^tap Confirm$/ {after=1; next} /^set level 5$/ {exit} after && /^(stick|tap)/ {bad=1} END {exit bad}' \
  played.vhs || fail "keys typed into the console line reached the game"
live=$(grep -o '"hash":"[0-9a-f]*"' client.out | tail -1)
replayed=$("$runner" run played.vhs --data-dir replay | grep -o '"hash":"[0-9a-f]*"' | tail -1)
[ -n "$live" ] || fail "the client printed no state hash"
[ "$live" = "$replayed" ] || fail "the replay ends in $replayed, the window in $live"
echo "replayed to the window's state: $live"
