# The store with an item chosen.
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
expect scene == "Store"
