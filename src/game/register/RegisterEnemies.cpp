/*
 * Registers the ordinary enemy fighters and the guard, with the members that data may set. The
 * enemies go through one template, so their common keys are written once; the guard has its own
 * list. Nothing is spawned and no handlers are bound here.
 */
#include "game/register/Registration.h"

#include "enemies/CommanderAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EnemyRemoteAI.h"
#include "enemies/PlayerGuradAI.h"
#include "platform/Animator.h"
#include "platform/TypeRegistry.h"

namespace vh {

namespace {

// The three ordinary fighters share their data fields.
template <class AI> TypeRegistry::Builder<AI> fighterFields() {
    // add both enters the type and yields the builder, so calling fighterFields is enough to
    // register a fighter, and the caller may chain more fields.
    return TypeRegistry::add<AI>()
        .field("target", &AI::target)
        .field("enemyId", &AI::enemyId)
        .field("animator", &AI::animator)
        .field("attackCooldown", &AI::attackCooldown)
        .field("resetAttackCD", &AI::resetAttackCD)
        .field("attackLoopNum", &AI::attackLoopNum)
        .field("hitedStunnedTime", &AI::hitedStunnedTime)
        .field("range", &AI::range)
        .field("speed", &AI::speed)
        .field("isExped", &AI::isExped)
        .field("textureHP", &AI::textureHP)
        .field("textureHPFrame", &AI::textureHPFrame)
        .field("width", &AI::width)
        .field("checkTargetCD", &AI::checkTargetCD);
}

} // namespace

void registerEnemiesTypes() {
    fighterFields<EnemyKnightAI>().field("isElite", &EnemyKnightAI::isElite);
    fighterFields<EnemyRemoteAI>().field("isElite", &EnemyRemoteAI::isElite);
    // Nothing is chained here, so CommanderAI has the 14 shared fields and no isElite.
    fighterFields<CommanderAI>();
    // The guard has guardId in place of enemyId and no isExped or checkTargetCD, which makes 12
    // keys against the template's 14. A field added to the template does not reach it.
    TypeRegistry::add<PlayerGuradAI>()
        .field("target", &PlayerGuradAI::target)
        .field("guardId", &PlayerGuradAI::guardId)
        .field("animator", &PlayerGuradAI::animator)
        .field("attackCooldown", &PlayerGuradAI::attackCooldown)
        .field("resetAttackCD", &PlayerGuradAI::resetAttackCD)
        .field("attackLoopNum", &PlayerGuradAI::attackLoopNum)
        .field("hitedStunnedTime", &PlayerGuradAI::hitedStunnedTime)
        .field("range", &PlayerGuradAI::range)
        .field("speed", &PlayerGuradAI::speed)
        .field("textureHP", &PlayerGuradAI::textureHP)
        .field("textureHPFrame", &PlayerGuradAI::textureHPFrame)
        .field("width", &PlayerGuradAI::width);
}

} // namespace vh
