/*
 * Runs a one-shot fuse: an enemy contact sets isLaunch, update then counts latencyTime down and
 * produces the explosion, passing the factor on inside the spell's name.
 */
#include "effects/LatencyEmberTrick.h"

#include "effects/CommonParticleUtil.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"

#include <fmt/format.h>

namespace vh {

std::string LatencyEmberTrick::factorText(float factor) {
    // Seven digits hide the float's rounding error: 0.1f is written as 0.1, not 0.100000001.
    return fmt::format("{:.7g}", factor);
}

void LatencyEmberTrick::start() {
    originalPosition = transform().position();
}

void LatencyEmberTrick::onTriggerEnter(Collider& other) {
    if (EnemyNameUtil::isEnemy(other.gameObject().name())) isLaunch = true;
}

void LatencyEmberTrick::onTriggerStay(Collider& other) {
    onTriggerEnter(other);
}

void LatencyEmberTrick::update() {
    if (!isLaunch || latencyTime == kSpent) return;
    latencyTime -= Time::deltaTime();
    if (latencyTime > 0) return;
    // Marks the fuse as spent, so the updates during the last half second do not explode again.
    latencyTime = kSpent;
    std::string f = factorText(factor);
    CommonParticleUtil::produceBigExplosionParticle("Player_magic-32_" + f + "_1", fromTr.get(),
                                                    originalPosition, 2);
    if (isFinal)
        CommonParticleUtil::produceFlameParticle("Player_magic-33_" + f + "_1", fromTr.get(),
                                                 originalPosition, 8);
    Transform* sword = transform().parent();
    // Destroying the parent takes this child with it; without a parent only this object goes.
    Object::destroy(sword ? &sword->gameObject() : &gameObject(), 0.5f);
}

} // namespace vh
