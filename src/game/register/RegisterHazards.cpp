/*
 * Tells the type registry about the component types for fireballs, falling attacks, stuns, healing
 * spheres and poison, and binds field names to their members. Each add call starts one type and
 * the chained field calls attach its data, so the code is a table that runs once per call and
 * keeps no state of its own. It sets no field values on any component.
 */
#include "game/register/Registration.h"

#include "effects/AssaultAttack.h"
#include "effects/AutoAttackEnemyTrick.h"
#include "effects/FallingBallExplosion.h"
#include "effects/FallingMagicBall.h"
#include "effects/FireBallFlameScript.h"
#include "effects/FireBallRotator.h"
#include "effects/FireBallScript.h"
#include "effects/HealthSpereRecovery.h"
#include "effects/HealthSphere.h"
#include "effects/JumpStuning.h"
#include "effects/JumpStuningTouch.h"
#include "effects/PosionDiffusion.h"
#include "effects/PosionPoolAfterDestory.h"
#include "effects/PosionPoolTouch.h"
#include "effects/RemoteEnemyFireBall.h"
#include "platform/Animator.h"
#include "platform/TypeRegistry.h"

namespace vh {

// A new hazard component needs its header included above as well as an entry here, since the
// template and the member pointers need the complete class.
void registerHazardsTypes() {
    // The quoted name and the member pointer are separate: renaming a member in C++ leaves the
    // quoted name as it was, and the compiler does not notice when the two differ.
    TypeRegistry::add<FireBallScript>()
        .field("target", &FireBallScript::target)
        .field("enemyId", &FireBallScript::enemyId)
        .field("redDragon", &FireBallScript::redDragon)
        .field("withFireWall", &FireBallScript::withFireWall)
        .field("fireBallExpiredTime", &FireBallScript::fireBallExpiredTime)
        .field("isTouched", &FireBallScript::isTouched)
        .field("tmpPosition", &FireBallScript::tmpPosition);
    TypeRegistry::add<FireBallFlameScript>().field("flameExpiredTime",
                                                   &FireBallFlameScript::flameExpiredTime);
    TypeRegistry::add<FireBallRotator>()
        .field("targetTransform", &FireBallRotator::targetTransform)
        .field("originalPosition", &FireBallRotator::originalPosition);
    TypeRegistry::add<RemoteEnemyFireBall>()
        .field("fromTr", &RemoteEnemyFireBall::fromTr)
        .field("enemyId", &RemoteEnemyFireBall::enemyId)
        .field("speed", &RemoteEnemyFireBall::speed);
    // The spelling falling_lantency is part of the field name as registered. Altering the text
    // changes the name by which the field is known, even if the member stays the same.
    TypeRegistry::add<FallingMagicBall>()
        .field("interval", &FallingMagicBall::interval)
        .field("falling_lantency", &FallingMagicBall::falling_lantency)
        .field("falling_position", &FallingMagicBall::falling_position)
        .field("enemyId", &FallingMagicBall::enemyId)
        .field("isDragon", &FallingMagicBall::isDragon);
    TypeRegistry::add<FallingBallExplosion>()
        .field("isTouched", &FallingBallExplosion::isTouched)
        .field("enemyId", &FallingBallExplosion::enemyId)
        .field("fromTr", &FallingBallExplosion::fromTr);
    // Shares four field names with FallingMagicBall but binds them to its own members, so a field
    // added to one type does not appear on the other.
    TypeRegistry::add<AssaultAttack>()
        .field("interval", &AssaultAttack::interval)
        .field("falling_lantency", &AssaultAttack::falling_lantency)
        .field("falling_position", &AssaultAttack::falling_position)
        .field("enemyId", &AssaultAttack::enemyId);
    TypeRegistry::add<JumpStuning>()
        .field("targetTransform", &JumpStuning::targetTransform)
        .field("enemyId", &JumpStuning::enemyId)
        .field("expireTime", &JumpStuning::expireTime);
    // The id is called fromId here, while JumpStuning has enemyId; the two names are not
    // interchangeable.
    TypeRegistry::add<JumpStuningTouch>().field("fromId", &JumpStuningTouch::fromId);
    TypeRegistry::add<HealthSphere>()
        .field("interval", &HealthSphere::interval)
        .field("isDragon", &HealthSphere::isDragon);
    // The type's spelling, with Spere, differs from HealthSphere above. They are two separate
    // registrations.
    TypeRegistry::add<HealthSpereRecovery>().field("recoveryInterval",
                                                   &HealthSpereRecovery::recoveryInterval);
    TypeRegistry::add<PosionDiffusion>()
        .field("fromTr", &PosionDiffusion::fromTr)
        .field("offset", &PosionDiffusion::offset)
        .field("isTouched", &PosionDiffusion::isTouched);
    TypeRegistry::add<PosionPoolAfterDestory>().field("posion_active_time",
                                                      &PosionPoolAfterDestory::posion_active_time);
    // Registered with no fields, which makes the type known to the registry although it has no
    // data to bind.
    TypeRegistry::add<PosionPoolTouch>();
    // The last entry; like the others it lists only the members meant to be reachable by name, and
    // a member left out here gets no binding from this function.
    TypeRegistry::add<AutoAttackEnemyTrick>()
        .field("expireTime", &AutoAttackEnemyTrick::expireTime)
        .field("enemyId", &AutoAttackEnemyTrick::enemyId)
        .field("illusionAni", &AutoAttackEnemyTrick::illusionAni)
        .field("autoAttackCD", &AutoAttackEnemyTrick::autoAttackCD);
}

} // namespace vh
