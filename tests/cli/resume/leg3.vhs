# The woods: their opening and a walk.
seed 9
wait 11
stick 0 -1
wait 1
stick 0 0
frames 30
expect scene == "Scene_2"
# How the slot was entered (a new game or a resumed one) is the one thing that differs by design.
set isResume true
dump hash
