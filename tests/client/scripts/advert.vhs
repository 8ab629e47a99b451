# A rewarded advert on show after Get Diamond: the window covers the game until it ends.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
tap GetDiamondButton
frames 2
wait 1
expect diamond == 0
