/*
 * Counts down by frame time, then removes the component, not its object.
 */
#include "effects/DragonKnight.h"

#include "platform/Time.h"

namespace vh {

void DragonKnight::update() {
    transform_time -= Time::deltaTime();
    if (transform_time <= 0) Object::destroy(this);
}

} // namespace vh
