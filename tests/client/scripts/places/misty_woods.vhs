# Chapter 2 as a portal would take the hero there (its spawn point), the opening played out.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
set scenceId 2
scene Scene_2
frames 2
teleport -14.6 -14.5
wait 10.5
expect scene == "Scene_2"
