# Chapter 5 as a portal would take the hero there (its spawn point), the opening played out.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
set scenceId 5
scene Scene_5
frames 2
teleport -3.83 35.65
wait 10.5
expect scene == "Scene_5"
