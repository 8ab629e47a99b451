# A new game from an empty data folder, out of the opening and a few steps to the right.
frames 1
expect scene == "HeroSelect"
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
wait 10.2
stick 1 0
wait 0.5
stick 0 0
frames 2
expect hero.position.0 > 2
