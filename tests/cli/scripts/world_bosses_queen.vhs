# The Void: with every lord beaten the hero crosses to the queen; her kill adds mission "4" and the
# last portal leads to the ending.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set mission ["1", "2", "3", "1-1", "2-1", "3-1"]
teleport 0 88
wait 4.5
expect scene == "Scene_5"
wait 10.2

teleport 0 150
frames 3
expect enemies.50000.heroId == 44
expect enemies.50000.name == "Vesper"
set enemies {"50000": {"valueHP": 0}}
wait 2.5
expect mission == ["1", "2", "3", "1-1", "2-1", "3-1", "4"]

teleport 0 185
wait 4.5
expect scene == "VictoryInTheEnd"
echo queen done
