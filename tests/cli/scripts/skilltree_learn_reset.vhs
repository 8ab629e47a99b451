# The skill tree from the title screen: a level 5 knight learns skill 3 gift 2 twice and skill 2 gift 1,
# is refused a second gift of skill 3, resets for a diamond and goes back to the chapter where he stood.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
teleport 3 4
set level 5
set availableSkillPoints 5
set diamond 2
expect player.limitHP == 2280
tap SkillButton
frames 1
expect scene == "SkillPreparetion"
expect skillTree.points == "5"
expect skillTree.diamond == "2"
expect skillTree.panel == false

# Skill 3 gift 2, learned and raised: the other two gifts of skill 3 are greyed.
tap Equip_3-2
expect skillTree.panel == true
expect skillTree.lv == "0/10"
expect skillTree.basic == "<color=\"red\">Curse Power\nAssassination Class</color>\nCurrent Skill Level:"
expect skillTree.learn == "3_2"
tap 3_2
expect skillLv == {"3": "2:1"}
expect skillTree.lv == "1/10"
tap 3_2
expect skillLv == {"3": "2:2"}
expect skillTree.lv == "2/10"
expect availableSkillPoints == 3
expect skillTree.points == "3"
expect skillTree.greyed == ["lot_3-1", "lot_3-3"]

# Another gift of skill 3 cannot be learned now, and its button is gone.
expect named.Equip_3-1 == 0
tap Equip_3-2
expect skillTree.lv == "2/10"
tap SkillInfoClose
expect skillTree.panel == false
expect skillTree.learn == null

# Skill 2 gift 1: 200 more maximum health at once.
tap Equip_2-1
tap 2_1
expect skillLv == {"3": "2:2", "2": "1:1"}
expect player.limitHP == 2480
expect availableSkillPoints == 2

# The reset costs one diamond, takes the bonus back and returns every point.
tap Reset
expect diamond == 1
expect skillTree.diamond == "1"
expect skillLv == {}
expect availableSkillPoints == 5
expect skillTree.points == "5"
expect skillTree.lv == "0/10"
expect skillTree.greyed == []
expect player.limitHP == 2280
expect named.Equip_3-1 == 1

# The last diamond pays a second reset; with none left a reset does nothing.
tap Reset
expect diamond == 0
tap Equip_1-1
tap 1_1
expect skillLv == {"1": "1:1"}
tap Reset
expect diamond == 0
expect skillLv == {"1": "1:1"}

# A watched advert resets for free once it has played through.
wait 2
expect named.AdReset == 1
tap AdReset
expect skillLv == {"1": "1:1"}
wait 2.5
expect skillLv == {}
expect availableSkillPoints == 5
expect diamond == 0

# Back to the chapter, where the hero stood.
tap Back
frames 1
expect scene == "Scene_1"
expect hero.position.0 == 3
expect hero.position.2 == 4
