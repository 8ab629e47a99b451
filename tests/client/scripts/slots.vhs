# The slot screen with one saved Knight and two empty slots.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
scene Welcome
frames 1
tap ResumeGame
frames 1
expect scene == "SaveDataSelect"
