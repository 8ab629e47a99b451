# A new game walks out of the town's opening, is stopped at the closed portal to the Misty Woods,
# crosses once the Night Watcher Taurus is beaten, and comes back through the woods' portal.
frames 1
expect scene == "HeroSelect"
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"

# The opening takes ten seconds; the story marker is back once it is over.
wait 10.2
expect plotNum == -1
expect hero.position.0 == 0
stick 1 0
wait 1
stick 0 0
frames 1
expect hero.position.0 == 8
expect hero.position.1 == 0.2
expect hero.yaw == 90

# The portal to chapter 2 stays shut until Taurus is defeated.
teleport -37.92 50.48
wait 1.5
expect portals.SceneTransport_2 == "Complete the mission to defeat Taurus before enter the Misty Woods"
expect scene == "Scene_1"

# Staying on it, the wait resumes where the closed gate set it back, then the countdown runs. The
# notice is written every physics step and cleared once a second, so it is read mid-second.
set mission ["1"]
wait 0.85
expect portals.SceneTransport_2 == "Transport countdown:3"
wait 1.1
expect portals.SceneTransport_2 == "Transport countdown:2"
wait 1
expect portals.SceneTransport_2 == "Transport countdown:1"
wait 0.7
expect scene == "Scene_2"
expect scenceId == 2
expect hero.position.0 == -14.6
expect hero.position.2 > -14.6
expect hero.position.2 < -13.5

# Back through the woods' portal to town, next to the portal to chapter 2.
wait 10.2
expect plotNum == -1
teleport -14.6 -33
wait 4.5
expect scene == "Scene_1"
expect scenceId == 1
expect hero.position == [-34.1, 0.2, 48.1]
echo journey done
