# The Night Town for the client's frame-time measurement: a new Knight, the town's opening played
# out, standing at the gate with the town around him.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.5
expect scene == "Scene_1"
