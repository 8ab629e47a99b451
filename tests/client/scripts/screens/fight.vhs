# A fight: the Knight walks into the first area's enemies, strikes, sprints and raises his shield.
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
tap SheildButton
wait 0.6
expect player.valueMP < 50
