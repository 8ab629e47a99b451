# A new game fights the Night Watcher Taurus in the town's first boss area: her panel names her, her
# cycle hurts the hero, her kill pays experience and mission "1", and the portal to the Misty Woods
# opens.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
wait 10.2
expect plotNum == -1

# Boss area 1 (at -60, 70): Taurus at its centre, from 50000, at full health.
teleport -60 62
frames 3
expect isInFight == true
expect enemies.50000.heroId == 38
expect enemies.50000.name == "Taurus"
expect enemies.50000.valueHP == 9000
expect enemies.50000.position.0 == -60
wait 8
expect player.valueHP < 2280

# Her death plays for two seconds before it pays.
set enemies {"50000": {"valueHP": 0}}
wait 0.5
expect mission == []
wait 2
expect mission == ["1"]
expect exp == 175
expect isInFight == false

# The gate to chapter 2 now lets the hero through.
teleport -37.92 50.48
wait 4.5
expect scene == "Scene_2"
expect scenceId == 2
echo taurus done
