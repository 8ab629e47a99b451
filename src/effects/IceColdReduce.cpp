/*
 * Leaves the flight to fromOriginal, which start opens, update drives and onDestroy closes, and
 * follows each burn that yields an enemy id with a slow on that enemy.
 */
#include "effects/IceColdReduce.h"

#include "effects/Wyrmflame.h"
#include "platform/Collider.h"
#include "state/ReduceSpeed.h"

namespace vh {

void IceColdReduce::start() {
    fromOriginal.start(gameObject(), fromTr.get());
}

void IceColdReduce::update() {
    fromOriginal.move(transform(), offset, Wyrmflame::kSpeed);
}

void IceColdReduce::onTriggerEnter(Collider& other) {
    GameObject& enemy = other.gameObject();
    std::optional<int32_t> id = Wyrmflame::burn(gameObject(), enemy, damageFactor);
    // No id means nothing to slow, since ReduceSpeed needs it for enemyId.
    if (!id) return;
    auto* slow = enemy.addComponent<ReduceSpeed>();
    slow->enemyId = *id;
    slow->reduce_time = 2.5f;
    slow->reduce_speed_rate = 0.5f;
}

void IceColdReduce::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
