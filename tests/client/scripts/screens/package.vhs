# The package with a few items and one of them opened.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
set package_list [{"uid": 11, "itemId": 1, "itemlv": 12, "position": 1, "itemStar": 5}, {"uid": 12, "itemId": 5000, "itemlv": 3, "position": 0, "itemStar": 1}, {"uid": 13, "itemId": 5021, "itemlv": 8, "position": 3, "itemStar": 3}]
set current_item [{"uid": 14, "itemId": 5001, "itemlv": 2, "position": 0, "itemStar": 2}]
set stone 40
set diamond 2
tap PackageButton
frames 1
expect scene == "BattlePreparetion"
tap Equip_1_12_11_0
