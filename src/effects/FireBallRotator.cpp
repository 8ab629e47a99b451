/*
 * Fixes the target's position once at start, then closes a share of the remaining gap each frame.
 */
#include "effects/FireBallRotator.h"

#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace vh {

void FireBallRotator::start() {
    if (Transform* t = targetTransform.get()) originalPosition = t->position();
}

void FireBallRotator::update() {
    Vector3 position = transform().position();
    // In a frame of 0.1 s a gap of 10 shrinks by 0.45.
    Vector3 next = position + (originalPosition - position) * Time::deltaTime() * kClosingRate;
    if (Rigidbody* body = getComponent<Rigidbody>())
        body->movePosition(next);
    else
        transform().setPosition(next);
}

} // namespace vh
