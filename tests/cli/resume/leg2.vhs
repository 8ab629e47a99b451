# The town: its opening, a walk, then through the portal to the Misty Woods, saved on the frame of
# arrival.
seed 8
wait 10.2
stick 0.6 0.8
wait 2
stick -1 0
wait 1.5
stick 0 0
teleport -37.92 50.48
set mission ["1"]
frames 203
expect scene == "Scene_1"
frames 1
expect scene == "Scene_2"
call PlayerActionController.saveClick
