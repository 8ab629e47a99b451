/*
 * Circles fromTr and keeps a damage tally: setDamage raises currentDamageCount, and the next
 * update removes the ball once the total is reached.
 */
#include "effects/MagicSheildBall.h"

#include <algorithm>

namespace vh {

int32_t MagicSheildBall::setDamage(int32_t damge) {
    // The cast truncates: a hit of 101 gives 25, cut to 10 if only 10 remain, and a hit below 4
    // gives 0.
    int32_t quarter = static_cast<int32_t>(0.25f * static_cast<float>(damge));
    int32_t absorbed = std::min(quarter, totalDamageCount - currentDamageCount);
    if (absorbed <= 0) return 0;
    currentDamageCount += absorbed;
    return absorbed;
}

void MagicSheildBall::start() {
    if (!fromTr) return;
    transform().lookAt(fromTr->position());
    transform().rotate(Vector3{0, 90, 0});
    dir = transform().position() - fromTr->position();
    distance = Vec3::magnitude(dir);
}

void MagicSheildBall::update() {
    if (!fromTr) return;
    Vector3 centre = fromTr->position();
    // Re-centring at the starting distance before turning keeps the ball with a moving caster and
    // stops the radius drifting.
    transform().setPosition(centre + Vec3::normalized(dir) * distance);
    transform().rotateAround(centre, Vec3::up, 3.0f * static_cast<float>(clockwise));
    dir = transform().position() - centre;
    if (currentDamageCount >= totalDamageCount) Object::destroy(&gameObject());
}

} // namespace vh
