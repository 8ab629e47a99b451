/*
 * Ties a CastFrameFlight to the flame's lifetime, from start through update to onDestroy, while
 * trigger entries go to the static burn, which needs no Wyrmflame instance.
 */
#include "effects/Wyrmflame.h"

#include "content/PlayerSelectController.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "state/AddMagicalDamage.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"

namespace vh {

std::optional<int32_t> Wyrmflame::burn(const GameObject& flame, GameObject& enemy, float damageFactor) {
    if (!EnemyNameUtil::isEnemy(enemy.name())) return std::nullopt;
    // Must come before the marker is added, or the flame would find its own marker and never hurt.
    if (DeBuffCheck::magicalDamageCheck(flame.name(), &enemy)) return std::nullopt;
    enemy.addComponent<AddMagicalDamage>()->magicName = flame.name();
    std::optional<int32_t> id = EnemyNameUtil::enemyIdAfterPrefix(enemy.name());
    // The marker stays on an enemy without an id, though no damage follows.
    if (!id) return std::nullopt;
    BuffCheck::magicAttackBuffCheck(PlayerSelectController::player.get(), &enemy, *id, damageFactor);
    return id;
}

void Wyrmflame::start() {
    fromOriginal.start(gameObject(), fromTr.get());
}

void Wyrmflame::update() {
    fromOriginal.move(transform(), offset, kSpeed);
}

void Wyrmflame::onTriggerEnter(Collider& other) {
    burn(gameObject(), other.gameObject(), damageFactor);
}

void Wyrmflame::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
