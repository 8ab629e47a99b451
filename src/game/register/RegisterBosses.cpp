/*
 * Registers the boss components and the members that data may set on them. The ground bosses pass
 * through one template that adds the fields they share, after which each adds its own; the dragon
 * has a separate list. No handlers are bound here.
 */
#include "game/register/Registration.h"

#include "enemies/AquariusAI.h"
#include "enemies/BlackWitcherAI.h"
#include "enemies/BossCommon.h"
#include "enemies/EzamoAI.h"
#include "enemies/QueenAI.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/Halo.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"

namespace vh {

namespace {

// The fields every ground boss has, under the same names.
template <class B> TypeRegistry::Builder<B> groundBoss(TypeRegistry::Builder<B> b) {
    // The result of the chain is dropped and b is returned, so the caller can go on adding fields
    // to the same type. Each member must exist in B under exactly this name, or the template does
    // not compile for that boss.
    b.field("target", &B::target)
        .field("redHP", &B::redHP)
        .field("redHPLine", &B::redHPLine)
        .field("bossName", &B::bossName)
        .field("enemyId", &B::enemyId)
        .field("animator", &B::animator)
        .field("attackCooldown", &B::attackCooldown)
        .field("resetAttackCD", &B::resetAttackCD)
        .field("attackLoopNum", &B::attackLoopNum)
        .field("hitedStunnedTime", &B::hitedStunnedTime)
        .field("range", &B::range)
        .field("speed", &B::speed)
        .field("isExped", &B::isExped)
        .field("checkTargetCD", &B::checkTargetCD)
        .field("preHpValue", &B::preHpValue);
    return b;
}

void registerGroundBosses() {
    // add runs first and its builder is handed to groundBoss; the fields after it are appended for
    // AquariusAI alone. This boss ends up with the 15 shared fields and 2 of its own, 17 in total.
    groundBoss(TypeRegistry::add<AquariusAI>())
        .field("enemyHeroId", &AquariusAI::enemyHeroId)
        .field("missionId", &AquariusAI::missionId);
    groundBoss(TypeRegistry::add<BlackWitcherAI>()).field("currentPharse", &BlackWitcherAI::currentPharse);
    groundBoss(TypeRegistry::add<EzamoAI>()).field("currentPharse", &EzamoAI::currentPharse);
    groundBoss(TypeRegistry::add<QueenAI>())
        .field("currentPharse", &QueenAI::currentPharse)
        .field("halo", &QueenAI::halo)
        .field("pharse4ExplosionTime", &QueenAI::pharse4ExplosionTime);
}

// RedDragonAI repeats the 15 shared names and adds 5: isFireShoot, upperMouth01, flyTime,
// produceHeroId and previousEnemyId. It does not go through groundBoss, so a field added to the
// template has to be added here by hand if the dragon needs it.
void registerDragons() {
    TypeRegistry::add<RedDragonAI>()
        .field("animator", &RedDragonAI::animator)
        .field("target", &RedDragonAI::target)
        .field("redHP", &RedDragonAI::redHP)
        .field("redHPLine", &RedDragonAI::redHPLine)
        .field("bossName", &RedDragonAI::bossName)
        .field("isFireShoot", &RedDragonAI::isFireShoot)
        .field("upperMouth01", &RedDragonAI::upperMouth01)
        .field("flyTime", &RedDragonAI::flyTime)
        .field("enemyId", &RedDragonAI::enemyId)
        .field("produceHeroId", &RedDragonAI::produceHeroId)
        .field("attackCooldown", &RedDragonAI::attackCooldown)
        .field("resetAttackCD", &RedDragonAI::resetAttackCD)
        .field("attackLoopNum", &RedDragonAI::attackLoopNum)
        .field("hitedStunnedTime", &RedDragonAI::hitedStunnedTime)
        .field("range", &RedDragonAI::range)
        .field("speed", &RedDragonAI::speed)
        .field("isExped", &RedDragonAI::isExped)
        .field("checkTargetCD", &RedDragonAI::checkTargetCD)
        .field("previousEnemyId", &RedDragonAI::previousEnemyId)
        .field("preHpValue", &RedDragonAI::preHpValue);
}

} // namespace

void registerBossesTypes() {
    registerGroundBosses();
    registerDragons();
}

} // namespace vh
