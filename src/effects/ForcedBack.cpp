/*
 * Schedules its own removal at start, then shifts the object a little each frame.
 */
#include "effects/ForcedBack.h"

#include "platform/Time.h"

namespace vh {

void ForcedBack::start() {
    Object::destroy(this, activeTime);
}

void ForcedBack::update() {
    const Transform* from = fromTr.get();
    if (!from) return;
    Vector3 away = transform().position() - from->position();
    // Dropping the height before normalizing keeps the push level and its speed independent of any
    // height difference.
    away.y = 0;
    float step = Time::deltaTime() * kSpeedPerLevel * static_cast<float>(giftLv);
    transform().setPosition(transform().position() + Vec3::normalized(away) * step);
}

} // namespace vh
