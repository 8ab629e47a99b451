# The advert of Get Diamond over: the curtain gone, the diamonds paid.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
tap GetDiamondButton
frames 2
wait 3
expect diamond > 0
