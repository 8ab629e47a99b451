# A saved game makes the title stay: start one, then go back to the title.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
scene Welcome
frames 1
expect scene == "Welcome"
