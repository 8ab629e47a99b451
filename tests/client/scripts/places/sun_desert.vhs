# Chapter 3 as a portal would take the hero there (its spawn point), the opening played out.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
set scenceId 3
scene Scene_3
frames 2
teleport -8.4 -3.4
wait 10.5
expect scene == "Scene_3"
