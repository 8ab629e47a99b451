# A busy battle for the client's frame-time measurement: a new Knight in the crowd of BusyBattle
# (see make_busy_assets.py) and the enemies of the first area, swinging and casting.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
scene BusyBattle
# The town's opening plays first.
wait 10.2
teleport -35 -5
frames 2
tap AttackButton
wait 0.4
tap SprintButton
wait 0.4
tap CurseButton
wait 0.4
tap AttackButton
wait 0.2
