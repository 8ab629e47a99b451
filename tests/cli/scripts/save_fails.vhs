# A new game whose first save cannot be written: the game goes on all the same.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
echo played on
