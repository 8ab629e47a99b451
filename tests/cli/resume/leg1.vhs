# A new game for Flora, saved as it starts.
seed 7
frames 1
expect scene == "HeroSelect"
tap FloraButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
expect slot == "load.txt"
