# The skill tree of a level 5 Knight with a gift opened.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set level 5
set availableSkillPoints 5
set diamond 2
tap SkillButton
frames 1
tap Equip_3-2
expect scene == "SkillPreparetion"
