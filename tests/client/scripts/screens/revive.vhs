# The revive panel after the hero falls.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set diamond 1
set player.valueHP 0
wait 2.5
