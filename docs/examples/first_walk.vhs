# A new game with ZiMo the Wizard: an empty data folder opens hero choice at once.
frames 1                      # run one frame: the title screen decides where to go
expect scene == "HeroSelect"
tap ZiMoButton                # tap a button by its object name, as a finger would
wait 1.2                      # the hero's presentation plays
tap Confirm
frames 1
expect scene == "Scene_1"     # the town
expect player.name == "ZiMo"  # any field of the game state, by path
wait 10.2                     # the town's opening
stick 0 1                     # push the left joystick forward...
wait 1
stick 0 0                     # ...and let go
frames 1
expect hero.position.2 > -10  # the opening left ZiMo at -15: she walked north
dump scene                    # prints {"scene":"Scene_1"}
echo walked
