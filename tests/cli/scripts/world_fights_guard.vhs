# Arthur's skill 4 with gift 3 summons the Guardian Knight; walked into the town's first area, the
# guard goes for the pack, its flying blade cuts both Bone Mages by the damage rule, and the mages
# turn on it.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
expect plotNum == -1
teleport -22 -5
set level 3
set skillLv {"4": "3:2"}
tap RecoveryButton
frames 1
expect named.PlayerGuard_Player_100000 == 1
# The guard's record from guard_100000 plus a = trunc(gift level 2 x Arthur's magicalOffense 162) =
# 324: offence 120 + a/4 = 201, defence 30 + a/18 = 48, health 1500 + 3a = 2472.
expect guards.100000.name == "Guardian Knight"
expect guards.100000.phsicalOffense == 201
expect guards.100000.phsicalDeffense == 48
expect guards.100000.valueHP == 2472
expect isInFight == false
expect enemies == {}

# Without a fight it keeps near the hero; once the area spawns it picks the first enemy, 110 at the
# centre (-35, -5), and walks at its record's 7 units a second.
teleport -28 -5
frames 3
expect isInFight == true
expect enemies.110.valueHP == 1040
expect enemies.111.valueHP == 1040
wait 0.5
expect guards.100000.position.0 < -28
wait 1.8
expect enemies.110.valueHP == 1040
expect enemies.111.valueHP == 1040
# Its first swing throws its blade (a 9-unit "BodyCollider_100000"), which cuts both mages once.
# Guard hits enemy: trunc(1 x 201) - trunc(1 x the Bone Mage's phsicalDeffense 24) = 177, no gain and
# no buffs, above the minimum of 5.
frames 2
expect enemies.110.valueHP == 863
expect enemies.111.valueHP == 863
# On impact the blade bursts into "Player_magic-7_0_1", a spell of factor 0 cast by the hero:
# trunc((1 + 0) x Arthur's magicalOffense 162) - the mage's magicalDeffense 19 = 143, on 110 alone.
frames 2
expect enemies.110.valueHP == 720
expect enemies.111.valueHP == 863
expect player.valueHP == 2280
# The mages turn on the guard, the nearer fighter: a body blow of 114 - 48 = 66, then their
# fireballs, 3 x 132 - 48 = 348 each.
wait 0.2
expect guards.100000.valueHP == 2406
wait 0.5
expect guards.100000.valueHP == 1710
expect player.valueHP == 2280
# The guard fights on to the last mage; their kills pay the hero's experience.
wait 5.5
expect enemies.110.valueHP == 0
expect enemies.111.valueHP == 0
wait 1
expect exp == 200
expect isInFight == false
# With the fight over it comes back to the hero and stands within about 2.1 units of him.
wait 1.5
expect guards.100000.valueHP > 0
expect guards.100000.position.0 > -30.2
expect guards.100000.position.0 < -29.8
echo guard fight done
