# The map over the battle screen, the mini-map open in its corner.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
tap MiniMapButton
tap MapButton
wait 0.2
