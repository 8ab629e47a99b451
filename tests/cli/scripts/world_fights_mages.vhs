# The first hit of the town's two Bone Mages on a hero standing among them: 564 in one frame is three
# blows, each counted once by the rules, not one blow counted twice.
frames 1
tap ArthurButton
wait 1.2
tap Confirm
frames 1
wait 10.2
teleport -35 -5
frames 152
expect player.valueHP == 2280
# Both mages start their basic attack on this frame. 110 stands on the hero, 111 two units off:
# each one's body touches him while it attacks, a melee blow of 114 - 20 = 94 locked by a marker
# per mage; and 110's fireball, cast on the hero's spot, lands at once: 3 x 132 - 20 = 376.
frames 1
expect player.valueHP == 1716
expect heroBuffs.AddPhysicalDamage.0.param == "110_2"
expect heroBuffs.AddPhysicalDamage.1.param == "111_2"
expect heroBuffs.DisplayCommonDamage.0.damage == 94
expect heroBuffs.DisplayCommonDamage.1.damage == 94
expect heroBuffs.AddMagicalDamage.0.magicName == "redFireBall_110"
# 111's fireball flies the two units to him: 376 more, and nothing else.
frames 7
expect player.valueHP == 1716
frames 1
expect player.valueHP == 1340
expect heroBuffs.AddMagicalDamage.1.magicName == "redFireBall_111"
echo mages done
