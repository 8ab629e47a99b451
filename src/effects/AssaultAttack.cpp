/*
 * Runs two timers: interval marks a spot, falling_lantency delays the landing on it. The
 * one-second delay is shorter than the interval, so a landing is over before the next mark.
 */
#include "effects/AssaultAttack.h"

#include "content/PlayerSelectController.h"
#include "effects/CommonParticleUtil.h"
#include "platform/Animator.h"
#include "platform/Time.h"

namespace vh {

void AssaultAttack::update() {
    float dt = Time::deltaTime();
    interval -= dt;
    if (interval <= 0) {
        // Restarted even without a hero, so the next try is a full interval away.
        interval = kInterval;
        if (Transform* hero = PlayerSelectController::player.get()) {
            falling_position = hero->position();
            falling_lantency = kLatency;
            CommonParticleUtil::produceFallingTarget(&transform(), falling_position, kLatency);
        }
    }
    if (falling_lantency == kIdle) return;
    falling_lantency -= dt;
    if (falling_lantency > 0) return;
    falling_lantency = kIdle;
    // Keeps the carrier's own height and takes over just x and z.
    transform().setPosition({falling_position.x, transform().position().y, falling_position.z});
    if (Animator* animator = getComponent<Animator>()) animator->play("Basic Attack");
}

} // namespace vh
