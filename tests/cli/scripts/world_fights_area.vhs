# A new game walks into a town area of four and fights it out with the sword: the pack spawns, one
# Cursed Knight chases and hits the hero, two knights fall to the attack button, their experience
# lifts the hero a level, and the second one's drop lies on its ring until the hero walks onto it.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
expect plotNum == -1
expect level == 1
expect exp == 0

# Area 11 (at -70, 10) sends a Wraith Caster, a Plague Rat King and two Cursed Knights.
teleport -62.5 17.5
frames 1
expect isInFight == true
expect enemies.1112.name == "Cursed Knight"
expect enemies.1113.name == "Cursed Knight"
expect enemies.1110.remoteType == 1
# The others are held in place so that the knight at (-70, 12) fights alone.
set enemies {"1110": {"speed": 0}, "1111": {"speed": 0}, "1113": {"speed": 0}}

# It walks straight at the hero at its record's 3.2 units a second, then stops in reach.
wait 1
expect enemies.1112.position.0 > -67.5
expect enemies.1112.position.2 > 13.85
expect player.valueHP == 2280
wait 1.8
expect enemies.1112.position.0 > -64.3
wait 1
expect enemies.1112.position.0 < -64.1
expect player.valueHP == 2280

# Two seconds in reach (its phsicalAttackInterval), the first step of its cycle: a basic attack.
# Enemy hits player: trunc(1 x phsicalOffense 130 of record 18) - trunc(1 x Arthur's phsicalDeffense
# 20) = 110; no buff on either side, so both factors are 1, above the minimum of 5, no shield balls.
wait 0.7
expect player.valueHP == 2170
expect heroBuffs.DisplayCommonDamage.0.damage == 110
expect heroBuffs.AddPhysicalDamage.0.param == "1112_1.6"

# Face it and swing. Player hits enemy: 162 - 29 = 133 a blow and 10 energy back; the swing outlasts
# the blade's 0.4 s lock, so one swing can land twice.
stick -0.806 -0.592
frames 1
stick 0 0
frames 1
tap AttackButton
wait 0.7
expect enemies.1112.valueHP == 934
expect player.valueMP == 20
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
expect enemies.1112.valueHP == 3
tap AttackButton
wait 0.7
expect enemies.1112.valueHP == 0
# The death plays, then the kill pays 25 x level 5 once.
expect exp == 0
wait 1.5
expect exp == 125
expect level == 1
wait 2.5
expect named.Enemy_AreaTrigger_11_1112 == 0
expect isInFight == true

# The second knight comes on and falls the same way: 250 passes the 231 that level 1 needs.
set enemies {"1113": {"speed": 3.2}}
wait 4
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
tap AttackButton
wait 0.7
wait 2.5
expect enemies.1113.valueHP == 0
expect level == 2
expect exp == 19

# Its drop lies on the first place of the ring, two units east of where it fell, under its pivot.
expect drops.0.name == "Drop_Item_Enemy_AreaTrigger_11_1113_Apprentice Staff"
expect drops.0.itemId == 5024
expect drops.0.position.0 > -61.92
expect drops.0.position.0 < -61.9
expect drops.0.position.2 > 15.76
expect drops.0.position.2 < 15.77
expect package_list.0.itemId == 5005
teleport -62.45 15.76
frames 3
expect package_list.1.itemId == 5024
expect drops == []
expect isInFight == true
echo area fight done
