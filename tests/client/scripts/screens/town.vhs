# The Night Town right after the opening: the battle screen of a new Knight.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set diamond 3
set stone 12
wait 0.5
expect scene == "Scene_1"
