# The revive panel after the hero falls among the first area's enemies: their names and bars stay
# under the panel.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
teleport -35 -5
wait 1.5
set diamond 1
set player.valueHP 0
wait 2.5
