# The picture of the battle screen in docs/battle.png: a new Knight walks into the first area of
# the Night Town and fights its enemies.
#   vardenhall-client --script tests/client/scripts/battle_picture.vhs --screenshot docs/battle.png
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
teleport -35 -5
wait 2.5
tap AttackButton
wait 0.3
tap SprintButton
wait 0.25
