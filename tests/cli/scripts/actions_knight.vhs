# Arthur's five actions from the title screen, with no gift learned and then with each gift.
# Each block sets the learned skills, fills the energy, casts and reads what the cast did.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
expect plotNum == -1
teleport 0 0
# Enough levels for the gifts learned below.
set level 30

# --- no gift ---------------------------------------------------------------------------------------
# The attack swings the sword; a second tap within the same swing is swallowed.
tap AttackButton
expect battle.state == "arthur_attack_01"
wait 0.3
tap AttackButton
expect battle.state == "arthur_attack_01"

# Skill 1 with 49 energy does nothing and shows the cover; with exactly 50 it casts.
set player.valueMP 49
tap SheildButton
expect battle.sheildColddown == -1
expect player.valueMP == 49
set player.valueMP 50
tap SheildButton
expect player.valueMP == 0
expect battle.counters.sheild == "4"
expect heroBuffs.ProtectSheild.0.expiredTime <= 1
expect named.Knight_Dragon_Breath == 1
wait 1
expect battle.counters.sheild == "3"
wait 1
expect battle.counters.sheild == "2"
wait 1
expect battle.counters.sheild == "1"
wait 1.1
expect battle.counters.sheild == null
expect battle.sheildColddown == -1

# Sprint: 8 s cooldown, 2 s at speed 12 and 10 % life steal.
tap SprintButton
expect battle.crushColddown > 7.9
expect heroBuffs.CrushMove.0.expiredTime <= 2
expect heroBuffs.StealHealth.0.steal_health_rate == 0.1
expect heroBuffs.StealHealth.0.sustainability_time <= 2
stick 1 0
wait 1
stick 0 0
frames 1
expect hero.position.0 == 12

# Skill 3: 100 energy, 15 s, the blood sword and the illusion for 15 s.
set player.valueMP 100
tap CurseButton
expect player.valueMP == 0
expect battle.bloodColddown > 14.9
expect heroBuffs.BloodSword.0.magicGainFactor == 1
expect named.Skill_3_attack_trick == 1
wait 14.8
expect named.Skill_3_attack_trick == 1
wait 0.4
expect named.Skill_3_attack_trick == 0

# Skill 4: the dragon for 11 s on the plane y = 0.6; the heal runs in the meantime.
set player.valueHP 1000
tap RecoveryButton
expect battle.recoveryColddown > 29.9
expect battle.recoveryOutBattle == 228
expect battle.recoveryInBattle == 114
expect heroBuffs.DragonKnight.0.transform_time == 11
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.add_physical_offense_times == 0.5
expect heroBuffs.DragonKnightMoveController.0.speedMovements == 8
expect named.Revcovery_1 == 1
wait 0.5
expect player.valueHP == 1000
wait 1
expect player.valueHP == 1228
set isInFight true
wait 1
expect player.valueHP == 1342
set isInFight false
stick 0 1
wait 1
stick 0 0
frames 1
expect hero.position.1 == 0.6
# The dragon attacks with a bolt and casts skill 1 with its own body as the sword.
tap AttackButton
expect named.PlayerArrowCollider == 1
set player.valueMP 50
tap SheildButton
expect battle.sword == "Player"
expect player.valueMP == 0
# A second skill 4 is on cooldown; the dragon ends 11 s after the cast, the knight standing there.
wait 6
expect heroBuffs.DragonKnightMoveController.0.speedMovements == 8
wait 1.6
expect heroBuffs.PlayerMoveController.0.speedMovements == 8
expect hero.position.2 > 7.9
expect hero.position.2 < 8.1
wait 22

# --- gift 1 ----------------------------------------------------------------------------------------
set skillLv {"1": "1:3", "3": "1:2", "4": "1:5"}
set player.valueMP 100
tap SheildButton
expect heroBuffs.StealHealth.0.steal_health_rate == 0.3
expect heroBuffs.StealHealth.0.sustainability_time <= 2
wait 0.8
set player.valueMP 100
tap CurseButton
expect named.Skill_3_attack_trick == 1
# Healing 15 % a second, in a fight too; no dragon.
set player.valueHP 1000
tap RecoveryButton
expect battle.recoveryOutBattle == 342
expect battle.recoveryInBattle == 342
expect heroBuffs.PlayerMoveController.0.speedMovements == 8
set isInFight true
wait 1.1
expect player.valueHP == 1342
set isInFight false
# The illusion of gift level 2 lasts 20 s.
wait 18.6
expect named.Skill_3_attack_trick == 1
wait 0.4
expect named.Skill_3_attack_trick == 0
wait 10.5

# --- gift 2 ----------------------------------------------------------------------------------------
set skillLv {"1": "2:4", "3": "2:3", "4": "2:4"}
set player.valueMP 100
tap SheildButton
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.add_physical_offense_times == 0.4
expect heroBuffs.AddPhysicalOffenseTimesDamage.0.sustainability_time <= 2
wait 0.8
set player.valueMP 100
tap CurseButton
expect named.Skill_2_rdArmor_trick == 1
tap RecoveryButton
expect heroBuffs.DragonKnight.0.transform_time == 14
wait 13.8
expect heroBuffs.DragonKnightMoveController.0.speedMovements == 8
wait 0.4
expect heroBuffs.PlayerMoveController.0.speedMovements == 8
wait 16

# --- gift 3 ----------------------------------------------------------------------------------------
set skillLv {"1": "3:2", "3": "3:5", "4": "3:2"}
set player.valueMP 100
tap SheildButton
expect named.Knight_Dragon_Breath == 1
wait 0.8
set player.valueMP 100
tap CurseButton
expect heroBuffs.BloodSword.0.magicGainFactor == 1.5
expect named.Skill_3_attack_trick == 0
expect named.Skill_2_rdArmor_trick == 0
# Skill 4 summons the guard, with the default heal.
tap RecoveryButton
expect named.PlayerGuard_Player_100000 == 1
expect guards.100000.name == "Guardian Knight"
expect battle.recoveryOutBattle == 228
expect heroBuffs.PlayerMoveController.0.speedMovements == 8
