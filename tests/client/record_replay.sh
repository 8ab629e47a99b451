#!/usr/bin/env bash
# A game played in the window with real key presses and clicks (xdotool on a virtual X display) is
# recorded, and the runner replays the recording to the same state.
#   record_replay.sh CLIENT RUNNER WORKDIR
# The game starts from a save made by the runner just after the opening. In the window: Resume Game,
# Load Game, then F1 and a console line typed in (whose letters are game keys: none may reach the
# game, and the Enter that ends it must not be lost), a walk with D, an attack with J, Tab and Enter
# into the package, Escape back out of it. Then the client is stopped as a player closes it.
set -euo pipefail
client=$1 runner=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

cat >start.vhs <<'EOF'
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
tap SaveButton
wait 2.1
EOF
"$runner" run start.vhs --data-dir start >/dev/null
cp -r start live
cp -r start replay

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
sleep 0.6
xdotool windowfocus --sync "$window"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$3"; }
click 640 430 0.5   # Resume Game
click 840 190 1.2   # Load Game of the first slot
xdotool key F1; sleep 0.3
xdotool type --delay 30 "set level 5"
xdotool key Return; sleep 0.3
xdotool key F1; sleep 0.2
xdotool keydown d; sleep 0.5; xdotool keyup d
xdotool key j; sleep 0.3
xdotool key Tab; sleep 0.2
xdotool key Return; sleep 0.8
xdotool key Escape; sleep 0.8
kill -TERM $pid
wait $pid
EOF
chmod +x drive.sh
CLIENT=$client xvfb-run -a -s "-screen 0 1280x800x24" ./drive.sh || { echo "the client failed"; cat client.err; exit 1; }

fail() { echo "$1"; echo "--- recording:"; cat played.vhs; echo "--- client:"; cat client.out client.err; exit 1; }
# The typed line ran, and nothing typed into it reached the game as a key.
grep -q '^set level 5$' played.vhs || fail "the console line typed at the prompt did not run"
awk '/^tap ChooseText|^tap Lot1\/Choose|^tap Choose/ {after=1} /^set level 5$/ {exit} after && /^(stick|tap)/ {bad=1} END {exit bad}' \
  played.vhs || fail "keys typed into the console line reached the game"
grep -q '^stick 1 0$' played.vhs || fail "the walk was not recorded"
grep -q '^tap AttackButton$' played.vhs || fail "the attack was not recorded"
grep -q '^tap PackageButton$' played.vhs || fail "Tab and Enter did not open the package"
grep -q '^tap Back$' played.vhs || fail "Escape did not back out of the package"
live=$(grep -o '"hash":"[0-9a-f]*"' client.out | tail -1)
replayed=$("$runner" run played.vhs --data-dir replay | grep -o '"hash":"[0-9a-f]*"' | tail -1)
[ -n "$live" ] || fail "the client printed no state hash"
[ "$live" = "$replayed" ] || fail "the replay ends in $replayed, the window in $live"
echo "replayed to the window's state: $live"
