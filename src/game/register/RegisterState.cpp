/*
 * Registers the combat state components with TypeRegistry: buffs on an attacker, timed buffs on
 * oneself, debuffs, hit markers and floating texts. These are data fields only, with no click
 * handlers and no console paths. registerStateTypes runs one local helper per group. Only the
 * attacker buffs share a registered base; the other groups list their common fields again for each
 * type.
 */
#include "game/register/Registration.h"

#include "platform/TypeRegistry.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/AddReduceSpeedPhyCDAttack.h"
#include "state/AddStuningAttack.h"
#include "state/BloodSword.h"
#include "state/CrushMove.h"
#include "state/DisplayCommonDamage.h"
#include "state/DisplayGetItem.h"
#include "state/DisplayHealthRecovery.h"
#include "state/DisplayHitted.h"
#include "state/DisplayPlayerLvUp.h"
#include "state/DisplayPoison.h"
#include "state/DisplayTimesDamage.h"
#include "state/Poison.h"
#include "state/ProtectSheild.h"
#include "state/ReduceArmor.h"
#include "state/ReduceMagicDefence.h"
#include "state/ReducePhyColddown.h"
#include "state/ReduceSpeed.h"
#include "state/StealHealth.h"
#include "state/Stuning.h"
#include "state/Undefeated.h"

namespace vh {

namespace {

// The common timing and rate fields are registered once on AttackerBuff, and each type below names
// that base instead of repeating them. The base registration comes first, ahead of the types that
// refer to it.
void registerAttackerBuffs() {
    TypeRegistry::addBase<AttackerBuff>()
        .field("sustainability_time", &AttackerBuff::sustainability_time)
        .field("active_rate", &AttackerBuff::active_rate)
        .field("active_time", &AttackerBuff::active_time);
    // Adds one field of its own to the three of the base, so four are known for this type.
    TypeRegistry::add<AddPhysicalOffenseTimesDamage>().base<AttackerBuff>().field(
        "add_physical_offense_times", &AddPhysicalOffenseTimesDamage::add_physical_offense_times);
    // No fields of its own, but it still needs its entry so that the type is known and tied to the
    // base.
    TypeRegistry::add<AddPureAttack>().base<AttackerBuff>();
    TypeRegistry::add<StealHealth>().base<AttackerBuff>().field("steal_health_rate",
                                                                &StealHealth::steal_health_rate);
    TypeRegistry::add<AddStuningAttack>().base<AttackerBuff>().field("stunning_time",
                                                                     &AddStuningAttack::stunning_time);
    // Its two fields have the same names as fields of Poison in registerDebuffs. The registrations
    // are independent, so renaming one side does not touch the other.
    TypeRegistry::add<AddPoisonAttack>()
        .base<AttackerBuff>()
        .field("poison_time", &AddPoisonAttack::poison_time)
        .field("poison_damage_per_sec", &AddPoisonAttack::poison_damage_per_sec);
    // Shares reduce_time and reduce_armor_value with ReduceArmor below, again as a separate
    // registration.
    TypeRegistry::add<AddReduceArmorAttack>()
        .base<AttackerBuff>()
        .field("reduce_time", &AddReduceArmorAttack::reduce_time)
        .field("reduce_armor_value", &AddReduceArmorAttack::reduce_armor_value);
    // Holds two time and rate pairs, one for speed and one for the physical cooldown. The times
    // need distinct names here, whereas ReduceSpeed and ReducePhyColddown each have a single pair
    // and call the time simply reduce_time.
    TypeRegistry::add<AddReduceSpeedPhyCDAttack>()
        .base<AttackerBuff>()
        .field("reduce_speed_time", &AddReduceSpeedPhyCDAttack::reduce_speed_time)
        .field("reduce_phy_CD_time", &AddReduceSpeedPhyCDAttack::reduce_phy_CD_time)
        .field("reduce_speed_rate", &AddReduceSpeedPhyCDAttack::reduce_speed_rate)
        .field("reduce_phy_CD_rate", &AddReduceSpeedPhyCDAttack::reduce_phy_CD_rate);
    // Registered under the same base as the attack buffs, so it also has the base's three fields
    // besides undefeated_rate and aura.
    TypeRegistry::add<Undefeated>()
        .base<AttackerBuff>()
        .field("undefeated_rate", &Undefeated::undefeated_rate)
        .field("aura", &Undefeated::aura);
}

// These three have no registered base, so expiredTime is listed for each of them. A field added to
// one does not reach the others.
void registerSelfBuffs() {
    TypeRegistry::add<ProtectSheild>()
        .field("expiredTime", &ProtectSheild::expiredTime)
        .field("protectShield", &ProtectSheild::protectShield);
    TypeRegistry::add<CrushMove>().field("expiredTime", &CrushMove::expiredTime);
    TypeRegistry::add<BloodSword>()
        .field("expiredTime", &BloodSword::expiredTime)
        .field("magicGainFactor", &BloodSword::magicGainFactor)
        .field("physicalGainFactor", &BloodSword::physicalGainFactor)
        .field("swordTransform", &BloodSword::swordTransform);
}

// The debuffs share names such as reduce_time and enemyId but no registered base, so every type
// carries its complete list. Stuning is the one without enemyId.
void registerDebuffs() {
    // Both reduce_armor_value and tmp_reduce_armor_value are registered, so a dump of the
    // component shows the two side by side.
    TypeRegistry::add<ReduceArmor>()
        .field("reduce_time", &ReduceArmor::reduce_time)
        .field("reduce_armor_value", &ReduceArmor::reduce_armor_value)
        .field("enemyId", &ReduceArmor::enemyId)
        .field("tmp_reduce_armor_value", &ReduceArmor::tmp_reduce_armor_value);
    TypeRegistry::add<ReduceMagicDefence>()
        .field("reduce_time", &ReduceMagicDefence::reduce_time)
        .field("reduce_magic_defence_value", &ReduceMagicDefence::reduce_magic_defence_value)
        .field("enemyId", &ReduceMagicDefence::enemyId)
        .field("tmp_reduce_magic_defence_value", &ReduceMagicDefence::tmp_reduce_magic_defence_value);
    // Keeps a rate and a value as separate fields; ReducePhyColddown below does the same for the
    // cooldown.
    TypeRegistry::add<ReduceSpeed>()
        .field("reduce_time", &ReduceSpeed::reduce_time)
        .field("reduce_speed_rate", &ReduceSpeed::reduce_speed_rate)
        .field("enemyId", &ReduceSpeed::enemyId)
        .field("reduce_speed_value", &ReduceSpeed::reduce_speed_value);
    TypeRegistry::add<ReducePhyColddown>()
        .field("reduce_time", &ReducePhyColddown::reduce_time)
        .field("reduce_phy_CD_rate", &ReducePhyColddown::reduce_phy_CD_rate)
        .field("enemyId", &ReducePhyColddown::enemyId)
        .field("reduce_phy_CD_value", &ReducePhyColddown::reduce_phy_CD_value)
        .field("reducePhyCD", &ReducePhyColddown::reducePhyCD);
    // The string fromPosionPool follows the member's spelling and has to be used in that form by
    // anything looking it up.
    TypeRegistry::add<Poison>()
        .field("poison_time", &Poison::poison_time)
        .field("poison_damage_per_sec", &Poison::poison_damage_per_sec)
        .field("poison_colddown_time", &Poison::poison_colddown_time)
        .field("enemyId", &Poison::enemyId)
        .field("fromPosionPool", &Poison::fromPosionPool)
        .field("loopTime", &Poison::loopTime)
        .field("poison", &Poison::poison);
    TypeRegistry::add<Stuning>()
        .field("stunning_time", &Stuning::stunning_time)
        .field("stunning", &Stuning::stunning);
}

// The two markers are not symmetrical: the physical one has param and fromId, the magical one has
// magicName, and each has its own animator timer field.
void registerHitMarkers() {
    TypeRegistry::add<AddPhysicalDamage>()
        .field("param", &AddPhysicalDamage::param)
        .field("fromId", &AddPhysicalDamage::fromId)
        .field("targetPhysicAttackAnimatorTimer", &AddPhysicalDamage::targetPhysicAttackAnimatorTimer);
    TypeRegistry::add<AddMagicalDamage>()
        .field("magicName", &AddMagicalDamage::magicName)
        .field("targetMagicAttackAnimatorTimer", &AddMagicalDamage::targetMagicAttackAnimatorTimer);
}

// Every text type here has a size. Only the damage, poison and recovery texts also have a height;
// the level-up, hit and item texts do not.
void registerFloatingTexts() {
    TypeRegistry::add<DisplayCommonDamage>()
        .field("damage", &DisplayCommonDamage::damage)
        .field("height", &DisplayCommonDamage::height)
        .field("size", &DisplayCommonDamage::size);
    // Differs from DisplayCommonDamage only by isMagic, yet it is a separate registration with the
    // shared fields written out again.
    TypeRegistry::add<DisplayTimesDamage>()
        .field("damage", &DisplayTimesDamage::damage)
        .field("isMagic", &DisplayTimesDamage::isMagic)
        .field("height", &DisplayTimesDamage::height)
        .field("size", &DisplayTimesDamage::size);
    TypeRegistry::add<DisplayPoison>()
        .field("damage", &DisplayPoison::damage)
        .field("height", &DisplayPoison::height)
        .field("size", &DisplayPoison::size);
    TypeRegistry::add<DisplayHealthRecovery>()
        .field("recovery", &DisplayHealthRecovery::recovery)
        .field("height", &DisplayHealthRecovery::height)
        .field("size", &DisplayHealthRecovery::size);
    TypeRegistry::add<DisplayPlayerLvUp>()
        .field("upLevel", &DisplayPlayerLvUp::upLevel)
        .field("size", &DisplayPlayerLvUp::size);
    TypeRegistry::add<DisplayHitted>()
        .field("hittedStunTime", &DisplayHitted::hittedStunTime)
        .field("size", &DisplayHitted::size);
    TypeRegistry::add<DisplayGetItem>()
        .field("itemName", &DisplayGetItem::itemName)
        .field("itemLevel", &DisplayGetItem::itemLevel)
        .field("size", &DisplayGetItem::size);
}

} // namespace

// The groups do not refer to one another, so their order is free. What matters is the order inside
// registerAttackerBuffs, where the base leads.
void registerStateTypes() {
    registerAttackerBuffs();
    registerSelfBuffs();
    registerDebuffs();
    registerHitMarkers();
    registerFloatingTexts();
}

} // namespace vh
