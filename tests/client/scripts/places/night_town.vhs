# The first chapter after its opening.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.5
expect scene == "Scene_1"
