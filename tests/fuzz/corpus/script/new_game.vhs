# An empty data folder: the title opens hero choice at once.
frames 1
expect scene == "HeroSelect"
expect isResume == false
tap ArthurButton
expect roleId == 1
wait 1.2
tap Confirm
expect slot == "load.txt"
frames 1
expect scene == "Scene_1"
expect level == 1
expect scenceId == 1
expect player.name == "Arthur"
expect player.limitHP == 2280
expect player.phsicalOffense == 162
expect availableSkillPoints == 1
# The battle screen has taken the default spawn: the hero stands there and nothing is stored.
expect playerPosition.z == -99999
expect hero.position.0 == 0
expect hero.position.2 < -24
echo new game in load.txt

# Back on the title the game is wiped; the save stays and is resumed through the slot screen.
scene Welcome
frames 1
expect scene == "Welcome"
expect isResume == true
expect slot == ""
expect roleId == 0
expect player.limitHP == 0
call WelcomeAction.resumeClick
frames 1
expect scene == "SaveDataSelect"
call DataSaveController.chooseFile 0
frames 1
expect scene == "Scene_1"
expect slot == "load.txt"
expect roleId == 1
expect level == 1
expect scenceId == 1
expect gold == 0
expect player.name == "Arthur"
expect player.limitHP == 2280
expect player.valueHP == 2280
expect availableSkillPoints == 1
expect skillLv == {}
expect mission == []
echo resumed load.txt
