# A fixed run whose state hash is kept as a golden value: the same seed, inputs and data give the same
# game. When behaviour changes on purpose, update tests/cli/expected/determinism.out in the same commit.
seed 7
frames 1
call PlayerSelectController.checkDetail 3
wait 1.2
call PlayerSelectController.checkConfirm
frames 1
wait 10.5
stick 0.6 0.8
wait 2
stick -1 0
wait 1.5
stick 0 0
teleport 41.6 37.2
set mission ["1","2"]
wait 6
expect scene == "Scene_3"
wait 11
stick 0 -1
wait 1
stick 0 0
frames 30
dump hash
