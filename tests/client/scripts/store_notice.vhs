# A purchase in the store with stones: the game's notice over the item's details.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set diamond 5
set stone 70
tap StoreButton
frames 1
tap Item_5004
frames 1
tap BuyStone
frames 3
expect stone == 5
