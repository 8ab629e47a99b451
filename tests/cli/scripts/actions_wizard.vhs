# ZiMo's five actions from the title screen, with no gift learned and then with each gift.
frames 1
tap ZiMoButton
wait 1.2
tap Confirm
frames 1
wait 10.2
expect plotNum == -1
expect roleId == 2
teleport 0 0
set level 30
# No energy regeneration, so every cost reads exactly.
set player.phsicalAttackMagicRecovery 0

# --- no gift ---------------------------------------------------------------------------------------
tap AttackButton
expect battle.state == "arthur_attack_01"
expect named.Fireball == 1
wait 0.3
tap AttackButton
expect named.Fireball == 1

set player.valueMP 100
tap SheildButton
expect player.valueMP == 50
expect battle.sheildColddown > 3.9
expect heroBuffs.ProtectSheild.0.expiredTime <= 1
expect named.Wyrm_Flame == 3

# The wizard rolls into the sprint.
tap SprintButton
expect battle.state == "arthur_roll_01"
expect heroBuffs.CrushMove.0.expiredTime <= 2
stick -1 0
wait 1
stick 0 0
frames 1
expect hero.position.0 == -12

# 50 energy left: skill 3 is refused and costs nothing.
tap CurseButton
expect battle.bloodColddown == -1
expect player.valueMP == 50
set player.valueMP 100
tap CurseButton
expect player.valueMP == 0
expect battle.bloodColddown > 14.9
expect named.Player_magic-4_0\.05_1 == 1
expect heroBuffs.BloodSword.0.magicGainFactor == 1

set player.valueHP 1000
tap RecoveryButton
expect named.Ice_board == 1
expect named.Revcovery_1 == 1
expect battle.recoveryOutBattle > 0
expect battle.recoveryInBattle > 0
wait 30.2

# --- gift 1 ----------------------------------------------------------------------------------------
set skillLv {"1": "1:2", "3": "1:2", "4": "1:3"}
set player.valueMP 100
tap SheildButton
expect named.Wyrm_Flame == 3
wait 0.8
set player.valueMP 100
tap CurseButton
expect named.Player_magic-4_0\.1_1 == 1
# The flame channel: 10 s, walking at speed 4; an attack ends it.
tap RecoveryButton
expect named.Player_magic-1_0\.9_1 >= 1
expect heroBuffs.FireShootChanneling.0.channeling_time > 9.9
teleport 0 0
stick 1 0
wait 1
stick 0 0
frames 1
expect hero.position.0 == 4
expect heroBuffs.FireShootChanneling.0.channeling_time > 8
wait 0.7
tap AttackButton
frames 1
expect named.Player_magic-1_0\.9_1 == 0
wait 30

# --- gift 2 ----------------------------------------------------------------------------------------
set skillLv {"1": "2:2", "3": "2:3", "4": "2:2"}
set player.valueMP 100
tap SheildButton
expect named.Ice_Cold == 3
expect named.Wyrm_Flame == 0
wait 0.8
set player.valueMP 100
tap CurseButton
expect named.Player_magic-4_0\.15_1 == 1
tap RecoveryButton
expect named.Ice_board == 1
wait 30.2

# --- gift 3 ----------------------------------------------------------------------------------------
# Skill 1 gift 3 changes the attack into a sword sweep and casts nothing of its own.
set skillLv {"1": "3:1", "3": "3:4", "4": "3:2"}
tap AttackButton
expect named.PlayerArrowCollider == 1
expect named.Fireball == 0
wait 0.7
set player.valueMP 100
tap SheildButton
expect player.valueMP == 50
expect named.Wyrm_Flame == 0
expect named.Ice_Cold == 0
wait 0.8
set player.valueMP 100
tap CurseButton
expect heroBuffs.BloodSword.0.magicGainFactor == 1.4
tap RecoveryButton
expect named.Player_magic-8_0\.2_1 == 1
expect named.Player_magic-9_0\.2_1 == 1
