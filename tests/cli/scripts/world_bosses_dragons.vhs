# The Dragon Valley: four dragon lords circle the hero, land one after another by their flight
# times and fight on the ground; each fallen lord relieves the next; the fourth completes "3-1".
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set mission ["1", "2", "3"]
teleport 1.44 -44.7
wait 4.5
expect scene == "Scene_4"
wait 10.2

# Boss area 1 (at -20, 120): the four dragons on its ring, from 50000.
teleport -20 105
frames 3
expect enemies.50000.name == "Pyra"
expect enemies.50001.name == "Sylva"
expect enemies.50002.name == "Nerissa"
expect enemies.50003.name == "Violetta"

# The red dragon's three seconds of flight end on the hero; the others still circle farther out.
wait 3.5
expect enemies.50000.position == [-20, 0.2, 105]
expect enemies.50001.position.2 > 110
expect enemies.50002.position.2 > 110
expect enemies.50003.position.2 > 110
wait 8
expect player.valueHP < 2280

# Her fall brings the frost dragon in at once; a lone lord completes nothing yet.
set enemies {"50000": {"valueHP": 0}}
wait 2.5
expect mission == ["1", "2", "3", "3-1-2"]
expect enemies.50001.position == [-20, 0.2, 105]
expect enemies.50002.position.2 < 95

set enemies {"50001": {"valueHP": 0}, "50002": {"valueHP": 0}}
wait 2.5
set enemies {"50003": {"valueHP": 0}}
wait 2.5
expect mission == ["1", "2", "3", "3-1-2", "3-1-3", "3-1-4", "3-1-5", "3-1"]
expect isInFight == false
echo dragons done
