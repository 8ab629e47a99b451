/*
 * Moves the flame through fromOriginal, which is started before the first move and ended on
 * destruction, and turns trigger contacts with enemies into magic hits.
 */
#include "effects/DragonBreath.h"

#include "content/PlayerSelectController.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "state/BuffCheck.h"

namespace vh {

void DragonBreath::start() {
    fromOriginal.start(gameObject(), fromTr.get());
}

void DragonBreath::update() {
    fromOriginal.move(transform(), Vec3::forward, speed);
}

void DragonBreath::onTriggerEnter(Collider& other) {
    GameObject& enemy = other.gameObject();
    std::optional<int32_t> id = EnemyNameUtil::enemyId(enemy.name());
    // Anything whose name yields no enemy id passes without a hit.
    if (!id) return;
    BuffCheck::magicAttackBuffCheck(PlayerSelectController::player.get(), &enemy, *id, damgeFactor);
}

void DragonBreath::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
