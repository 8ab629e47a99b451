# Flora's five actions from the title screen, with no gift learned and then with each gift. Her
# attacks and skills throw the sword charges waiting above her; spent charges come back one every
# 1.5 s.
frames 1
tap FloraButton
wait 1.2
tap Confirm
frames 1
wait 10.2
expect plotNum == -1
expect roleId == 3
teleport 0 0
set level 30
# No energy regeneration, so every cost reads exactly.
set player.phsicalAttackMagicRecovery 0

# --- no gift ---------------------------------------------------------------------------------------
expect named.Stalker_Sword_1 == 1
tap AttackButton
expect battle.state == "arthur_attack_01"
expect named.PlayerArrowCollider == 1
expect named.Stalker_Sword_1 == 0
wait 1.6
expect named.Stalker_Sword_1 == 1

set player.valueMP 100
tap SheildButton
expect player.valueMP == 50
expect heroBuffs.ProtectSheild.0.expiredTime <= 1
expect named.Player_magic-31_0\.1_1 == 1

tap SprintButton
expect battle.crushColddown > 7.9
stick 0 -1
wait 1
stick 0 0
frames 1
expect hero.position.2 == -12

# Skill 3 starts the sword dance; an attack in the dance throws a fan of three.
wait 1.6
set player.valueMP 100
tap CurseButton
expect player.valueMP == 0
expect heroBuffs.StalkerSwordDance.0.active_time == 1.4
wait 0.1
tap AttackButton
expect named.PlayerArrowCollider == 3

# Skill 4 launches every charge for 1.6 s and adds an attack bonus.
wait 3
tap RecoveryButton
expect heroBuffs.StalkerFireInHole.0.swordActiveTime == 0.8
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.add_physical_offense_times == 0.2
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.active_rate == 0.5
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.sustainability_time <= 2.2
wait 0.6
expect named.Stalker_Sword_1 == 0
expect named.Stalker_Sword_2 == 0
expect named.Stalker_Sword_3 == 0
wait 30

# --- gift 1 ----------------------------------------------------------------------------------------
set skillLv {"1": "1:2", "3": "1:3", "4": "1:4"}
set player.valueMP 100
tap CurseButton
expect player.valueMP == 0
expect named.StalkerThunderSword_1 == 1
expect named.StalkerThunderSword_2 == 1
tap RecoveryButton
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.add_physical_offense_times == 0.8
wait 0.6
# No charge left: the shield still shows, but no energy is taken and the cooldown stays ready.
set player.valueMP 100
tap SheildButton
expect heroBuffs.ProtectSheild.0.expiredTime <= 1
expect player.valueMP == 100
expect battle.sheildColddown == -1
# Once charges are back, skill 1 throws a wind sword.
wait 4
tap SheildButton
expect player.valueMP == 50
expect named.Player_magic-31_0\.1_1 == 1
wait 30

# --- gift 2 ----------------------------------------------------------------------------------------
set skillLv {"1": "2:3", "3": "2:2", "4": "2:5"}
set player.valueMP 100
tap SheildButton
expect player.valueMP == 50
expect named.PlayerArrowCollider == 1
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.add_physical_offense_times == 0.6
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.sustainability_time <= 1
wait 0.8
set player.valueMP 100
tap CurseButton
expect heroBuffs.StalkerSwordDance.0.active_time == 1.8
tap RecoveryButton
expect named.Stalker_Sword_1 == 1
expect named.Stalker_Sword_2 == 1
expect named.Stalker_Sword_3 == 1
expect heroBuffs.AddPureAttack.0.sustainability_time <= 2.5
expect heroBuffs.AddPureAttack.0.sustainability_time > 2.4
wait 30

# --- gift 3 ----------------------------------------------------------------------------------------
set skillLv {"1": "3:2", "3": "3:3", "4": "3:1"}
set player.valueMP 100
tap SheildButton
expect player.valueMP == 50
expect named.StalkerThunderSword_1 == 1
expect named.Player_magic-35_0\.1_1 == 1
wait 0.8
set player.valueMP 100
tap CurseButton
expect heroBuffs.BloodSword.0.magicGainFactor == 1.3
tap RecoveryButton
expect named.StalkerThunderSword_1 == 2
expect named.Player_magic-35_0\.1_1 == 2
