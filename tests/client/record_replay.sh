#!/usr/bin/env bash
# A game played in the window with real clicks and key presses (xdotool on a virtual X display) is
# recorded, and the runner replays the recording to the same state.
#   record_replay.sh CLIENT RUNNER WORKDIR
# From an empty data folder, on the hero choice (once the window says it has drawn it; each key waits
# for the one before it to reach the recording): a click on Flora, Escape backs out of her details,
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
for i in $(seq 600); do
  window=$(xdotool search --name '^Vardenhall$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window"; kill $pid; exit 1; }
# The recording window says when it has drawn each scene: nothing is pressed before the screen is
# there, however slow the machine (a sanitizer build on a loaded machine takes seconds).
shown() { wait_for client.out "{\"shown\":\"$1\"}"; }
# ... and each press reaches the recording as the game gets it: the next key waits for it.
recorded() { wait_for played.vhs "$1"; }
wait_for() {
  for i in $(seq 600); do
    grep -qxF "$2" "$1" 2>/dev/null && return 0
    kill -0 $pid 2>/dev/null || { echo "the client ended before $2"; exit 1; }
    sleep 0.1
  done
  echo "the client never got to $2"; kill $pid; exit 1
}
shown HeroSelect
xdotool windowfocus --sync "$window"
key() { xdotool key "$1"; sleep 0.1; }
xdotool mousemove --window "$window" 432 470 click 1                # Flora
recorded "tap FloraButton"
key Escape; recorded "tap Back"                                     # back out of her details
key Right; key Right; key Return; recorded "tap ArthurButton"       # Arthur
key Return; recorded "tap Confirm"
shown Scene_1
key F1
xdotool type --delay 20 "set level 5"
key Return; recorded "set level 5"
key F1
xdotool keydown d; recorded "stick 1 0"; xdotool keyup d; sleep 0.2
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
