#include "effects/StepBack.h"

#include "platform/Time.h"

namespace vh {

void StepBack::update() {
    float dt = Time::deltaTime();
    if (stepBack_cd != kIdle) {
        stepBack_cd -= dt;
        if (stepBack_cd <= 0) {
            stepBack_cd = kIdle;
            isIllusion = false;
        }
    }
    if (active_time == kIdle) return;
    active_time -= dt;
    // Marks the leap whose illusion has been left behind; the illusion model is not spawned here.
    if (!isIllusion) isIllusion = true;
    if (active_time <= 0) {
        fromTr.reset();
        active_time = kIdle;
        stepBack_cd = 6;
    }
    if (Transform* from = fromTr.get()) {
        Vector3 away = transform().position() - from->position();
        away.y = 0;
        transform().setPosition(transform().position() + Vec3::normalized(away) * kLeapSpeed * dt);
    }
}

} // namespace vh
