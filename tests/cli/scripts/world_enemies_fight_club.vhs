# The town's fight club: too few stones is refused and the offer comes back; five stones buy the
# challenge, and 3.2 seconds later Commander Lee stands in the circle; a diamond pays as well.
frames 1
expect scene == "HeroSelect"
tap ArthurButton
wait 1.2
tap Confirm
frames 1
expect scene == "Scene_1"
wait 10.2
expect plotNum == -1

set stone 4
teleport 25 -40
frames 3
tap FigthClubConfirm
expect stone == 4
wait 3.4
# The offer is back: its button can be tapped again.
set stone 5
tap FigthClubConfirm
expect stone == 0
wait 1
expect enemies == {}
wait 2.4
expect enemies.80000.name == "Commander Lee"
expect enemies.80000.heroId == 22
expect isInFight == true

# Out of the circle: the opponent is gone.
teleport 0 -25
wait 0.5
expect enemies == {}
expect isInFight == false

# A diamond pays too.
set diamond 1
teleport 25 -40
frames 3
tap FigthClubConfirmDiamond
expect diamond == 0
wait 3.4
expect enemies.80000.name == "Commander Lee"

# Leaving the chapter mid-fight takes the opponent away.
scene BattlePreparetion
frames 2
expect enemies == {}
expect isInFight == false
echo fight club done
