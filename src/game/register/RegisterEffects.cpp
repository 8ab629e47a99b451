/*
 * Registers the effect components one after another, each with the members that data may preset.
 * Many of them carry a fromTr field, and the rest of each list is particular to the effect:
 * speeds, cooldowns, damage factors, flags. No handlers are bound and no effect is created here.
 * The keys follow the member spelling, which varies between effects, so a key that works on one
 * type may not exist on another.
 */
#include "game/register/Registration.h"

#include "effects/Annihilation.h"
#include "effects/AutoAttackTrick.h"
#include "effects/DragonBreath.h"
#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "effects/FlySword.h"
#include "effects/ForcedBack.h"
#include "effects/IceColdReduce.h"
#include "effects/IceExplosion.h"
#include "effects/IceTouchExplosion.h"
#include "effects/IceTrick.h"
#include "effects/LatencyEmberTrick.h"
#include "effects/LatencyStunningTrick.h"
#include "effects/ReduceDefenceTrick.h"
#include "effects/MagicSheildBall.h"
#include "effects/SectorSword.h"
#include "effects/StalkerFireInHole.h"
#include "effects/StalkerSwordAssemble.h"
#include "effects/StalkerSwordDance.h"
#include "effects/StepBack.h"
#include "effects/SwordTrail.h"
#include "effects/Wyrmflame.h"
#include "platform/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/WeaponTrail.h"

namespace vh {

void registerEffectsTypes() {
    // SectorSword below has four of these keys as well: fromTr, clockwise, distance and dir. The
    // two damage counts are registered for this type only.
    TypeRegistry::add<MagicSheildBall>()
        .field("fromTr", &MagicSheildBall::fromTr)
        .field("clockwise", &MagicSheildBall::clockwise)
        .field("totalDamageCount", &MagicSheildBall::totalDamageCount)
        .field("currentDamageCount", &MagicSheildBall::currentDamageCount)
        .field("distance", &MagicSheildBall::distance)
        .field("dir", &MagicSheildBall::dir);
    // textureHP and textureHPFrame are also keys of the fighters in RegisterEnemies.cpp, but each
    // type binds its own members.
    TypeRegistry::add<FireShootChanneling>()
        .field("channeling_time", &FireShootChanneling::channeling_time)
        .field("canvasTr", &FireShootChanneling::canvasTr)
        .field("max_time", &FireShootChanneling::max_time)
        .field("textureHP", &FireShootChanneling::textureHP)
        .field("textureHPFrame", &FireShootChanneling::textureHPFrame);
    TypeRegistry::add<StalkerSwordDance>().field("active_time", &StalkerSwordDance::active_time);
    TypeRegistry::add<DragonKnight>().field("transform_time", &DragonKnight::transform_time);
    // The time key is active_time here and on StalkerSwordDance, but activeTime on ForcedBack and
    // StalkerFireInHole. The two forms are different strings and cannot be swapped.
    TypeRegistry::add<StepBack>()
        .field("active_time", &StepBack::active_time)
        .field("fromTr", &StepBack::fromTr)
        .field("active_rate", &StepBack::active_rate)
        .field("stepBack_cd", &StepBack::stepBack_cd)
        .field("enemyId", &StepBack::enemyId)
        .field("isIllusion", &StepBack::isIllusion);

    // The skill effects. Anchors, hit sets and other run-time state are not data.
    TypeRegistry::add<DragonBreath>()
        .field("fromTr", &DragonBreath::fromTr)
        .field("damgeFactor", &DragonBreath::damgeFactor)
        .field("speed", &DragonBreath::speed);
    TypeRegistry::add<SwordTrail>().field("trail", &SwordTrail::trail);
    // FlySword has these four keys too and adds gitfLv, offset and isTouchDestory.
    TypeRegistry::add<Annihilation>()
        .field("fromTr", &Annihilation::fromTr)
        .field("isFinal", &Annihilation::isFinal)
        .field("isTouched", &Annihilation::isTouched)
        .field("speed", &Annihilation::speed);
    // Wyrmflame and IceColdReduce take the same three keys: fromTr, offset and damageFactor.
    // DragonBreath above spells its factor damgeFactor, so its data cannot be copied to these
    // types unchanged.
    TypeRegistry::add<Wyrmflame>()
        .field("fromTr", &Wyrmflame::fromTr)
        .field("offset", &Wyrmflame::offset)
        .field("damageFactor", &Wyrmflame::damageFactor);
    TypeRegistry::add<IceColdReduce>()
        .field("fromTr", &IceColdReduce::fromTr)
        .field("offset", &IceColdReduce::offset)
        .field("damageFactor", &IceColdReduce::damageFactor);
    TypeRegistry::add<IceTrick>().field("fromTr", &IceTrick::fromTr).field("path", &IceTrick::path);
    // Only damageFactor is common to this type and IceTouchExplosion. This one also takes fromTr
    // and launchCD, the other takes isTouched.
    TypeRegistry::add<IceExplosion>()
        .field("fromTr", &IceExplosion::fromTr)
        .field("damageFactor", &IceExplosion::damageFactor)
        .field("launchCD", &IceExplosion::launchCD);
    TypeRegistry::add<IceTouchExplosion>()
        .field("isTouched", &IceTouchExplosion::isTouched)
        .field("damageFactor", &IceTouchExplosion::damageFactor);
    TypeRegistry::add<SectorSword>()
        .field("fromTr", &SectorSword::fromTr)
        .field("clockwise", &SectorSword::clockwise)
        .field("distance", &SectorSword::distance)
        .field("dir", &SectorSword::dir);
    TypeRegistry::add<StalkerSwordAssemble>().field("cd", &StalkerSwordAssemble::cd);
    // The level key is gitfLv here, but giftLv on ForcedBack and LatencyStunningTrick. isTouched
    // and isTouchDestory bind two different members and have to be set separately.
    TypeRegistry::add<FlySword>()
        .field("fromTr", &FlySword::fromTr)
        .field("gitfLv", &FlySword::gitfLv)
        .field("offset", &FlySword::offset)
        .field("isFinal", &FlySword::isFinal)
        .field("isTouched", &FlySword::isTouched)
        .field("isTouchDestory", &FlySword::isTouchDestory)
        .field("speed", &FlySword::speed);
    TypeRegistry::add<ForcedBack>()
        .field("activeTime", &ForcedBack::activeTime)
        .field("fromTr", &ForcedBack::fromTr)
        .field("giftLv", &ForcedBack::giftLv);
    // Shares fromTr, isLaunch, latencyTime and originalPosition with LatencyStunningTrick. The
    // other keys differ: isFinal and factor here, giftLv and stunningTime there.
    TypeRegistry::add<LatencyEmberTrick>()
        .field("fromTr", &LatencyEmberTrick::fromTr)
        .field("isFinal", &LatencyEmberTrick::isFinal)
        .field("factor", &LatencyEmberTrick::factor)
        .field("isLaunch", &LatencyEmberTrick::isLaunch)
        .field("latencyTime", &LatencyEmberTrick::latencyTime)
        .field("originalPosition", &LatencyEmberTrick::originalPosition);
    TypeRegistry::add<LatencyStunningTrick>()
        .field("fromTr", &LatencyStunningTrick::fromTr)
        .field("giftLv", &LatencyStunningTrick::giftLv)
        .field("isLaunch", &LatencyStunningTrick::isLaunch)
        .field("latencyTime", &LatencyStunningTrick::latencyTime)
        .field("stunningTime", &LatencyStunningTrick::stunningTime)
        .field("originalPosition", &LatencyStunningTrick::originalPosition);
    // activeTime and swordActiveTime bind different members, so changing one does not move the
    // other.
    TypeRegistry::add<StalkerFireInHole>()
        .field("activeTime", &StalkerFireInHole::activeTime)
        .field("cd", &StalkerFireInHole::cd)
        .field("isNotEnd", &StalkerFireInHole::isNotEnd)
        .field("swordTransform", &StalkerFireInHole::swordTransform)
        .field("swordActiveTime", &StalkerFireInHole::swordActiveTime);
    TypeRegistry::add<ReduceDefenceTrick>()
        .field("reduce_defence_value", &ReduceDefenceTrick::reduce_defence_value)
        .field("expireTime", &ReduceDefenceTrick::expireTime);
    // AutoAttackEnemyTrick in RegisterHazards.cpp has the same three keys plus enemyId. The two
    // are registered separately, so a field added to one does not appear on the other.
    TypeRegistry::add<AutoAttackTrick>()
        .field("expireTime", &AutoAttackTrick::expireTime)
        .field("illusionAni", &AutoAttackTrick::illusionAni)
        .field("autoAttackCD", &AutoAttackTrick::autoAttackCD);
}

} // namespace vh
