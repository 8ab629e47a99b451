# A new game walks into the town's first spawn area: the pack the tables and the seeded draws give
# stands on its ring; leaving without a kill removes it and frees the area, and a kill holds the area
# until the next 30-second window of the world clock.
frames 1
expect scene == "HeroSelect"
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
wait 10.2
expect plotNum == -1
expect enemies == {}
expect isInFight == false

# Area 1 (at -35, -5): two enemies from one group, ids 110 and 111, the first at the centre.
teleport -35 -5
frames 3
expect isInFight == true
expect enemies.110.heroId == 16
expect enemies.110.name == "Bone Mage"
expect enemies.110.level == 4
expect enemies.110.valueHP == 1040
expect enemies.110.position.0 == -35
expect enemies.110.position.2 == -5
expect enemies.111.heroId == 16
expect enemies.111.position.0 == -37
expect enemies.111.position.2 == -5
expect refreshTimePot_list == {"1_AreaTrigger_1": 0}

# Out without a kill: the pack is gone and the area is free again at once.
teleport 0 -25
wait 0.3
expect enemies == {}
expect isInFight == false
expect refreshTimePot_list == {"1_AreaTrigger_1": -1}
teleport -35 -5
frames 3
expect enemies.110.id == 110
expect enemies.111.id == 111

# One kill, then out: the area waits for the next window.
set enemies {"110": {"valueHP": 0}}
teleport 0 -25
wait 0.3
expect enemies == {}
teleport -35 -5
frames 3
expect enemies == {}
teleport 0 -25
frames 3
set wordTimer 30
teleport -35 -5
frames 3
expect enemies.110.id == 110
expect refreshTimePot_list == {"1_AreaTrigger_1": 1}

# The chapter unloads with the pack alive: it is cleared and the area is free when the chapter returns.
scene BattlePreparetion
frames 2
expect enemies == {}
expect isInFight == false
expect refreshTimePot_list == {"1_AreaTrigger_1": -1}
echo area done
