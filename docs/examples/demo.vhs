# A scripted demonstration that prints JSON, in a fresh data folder: the title finds no save and opens
# hero choice, Arthur is chosen and confirmed, the town's opening plays, the hero walks a second north
# and the game state is shown (./run.sh run docs/examples/demo.vhs).
echo Vardenhall headless demo
frames 1
dump scene
call PlayerSelectController.checkDetail 1
wait 1.2
call PlayerSelectController.checkConfirm
frames 1
dump scene
wait 10.2
stick 0 1
wait 1
stick 0 0
frames 1
dump state
