/*
 * Drives the trap through fromOriginal, opened in start and closed in onDestroy, and picks the
 * debuff for each enemy by comparing path.
 */
#include "effects/IceTrick.h"

#include "effects/EnemyNameUtil.h"
#include "state/ReduceMagicDefence.h"
#include "state/Stuning.h"

namespace vh {

void IceTrick::start() {
    fromOriginal.start(gameObject(), fromTr.get());
}

void IceTrick::update() {
    fromOriginal.move(transform(), Vec3::forward, kSpeed);
}

void IceTrick::onParticleCollision(GameObject& other) {
    std::optional<int32_t> id = EnemyNameUtil::enemyId(other.name());
    // insert reports false for an id already held, so the repeated contacts of a particle stream
    // do not stack debuffs.
    if (!id || !set.insert(*id).second) return;
    if (path == kDefenceTrap) {
        auto* r = other.addComponent<ReduceMagicDefence>();
        r->reduce_time = 5;
        r->reduce_magic_defence_value = 200;
        r->enemyId = *id;
    } else if (path == kStunTrap) {
        other.addComponent<Stuning>()->stunning_time = 2;
    }
}

void IceTrick::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
