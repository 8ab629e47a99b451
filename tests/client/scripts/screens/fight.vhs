# A fight: the Knight walks into the first area's enemies, strikes and sprints; his shield and curse
# wait for energy.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
teleport -33 -8
wait 1.5
tap AttackButton
wait 0.3
tap SprintButton
wait 0.25
expect player.valueMP < 50
