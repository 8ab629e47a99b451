# The hero's components, once read as heroBuffs: both names read the same record.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect heroComponents.PlayerMoveController.0.speedMovements == 8
expect heroBuffs.PlayerMoveController.0.speedMovements == 8
dump scene --pretty
