# A new process: from the title through the slot screen into the saved game.
expect scene == "Welcome"
call WelcomeAction.resumeClick
frames 1
expect scene == "SaveDataSelect"
call DataSaveController.chooseFile 0
frames 1
