/*
 * Runs two timers: interval spaces the drops, and falling_lantency, armed when a spot is marked,
 * delays the ball after its warning.
 */
#include "effects/FallingMagicBall.h"

#include "content/PlayerSelectController.h"
#include "effects/CommonParticleUtil.h"
#include "enemies/RedDragonAI.h"
#include "platform/Time.h"

namespace vh {

void FallingMagicBall::update() {
    // A dragon in flight returns before either timer moves, so both hold still until it lands.
    if (isDragon) {
        RedDragonAI* dragon = getComponent<RedDragonAI>();
        if (!dragon || dragon->flyTime > 0) return;
    }
    float dt = Time::deltaTime();
    interval -= dt;
    if (interval <= 0) {
        interval = kInterval;
        if (Transform* hero = PlayerSelectController::player.get()) {
            // The spot is stored so that the ball falls where the circle was drawn, even if the
            // hero has moved on.
            falling_position = hero->position();
            falling_lantency = kLatency;
            CommonParticleUtil::produceFallingTarget(&transform(), falling_position, kLatency);
        }
    }
    if (falling_lantency != kIdle) {
        falling_lantency -= dt;
        if (falling_lantency <= 0) {
            falling_lantency = kIdle;
            CommonParticleUtil::produceFallingBall(&transform(), falling_position, enemyId, 1);
        }
    }
}

} // namespace vh
