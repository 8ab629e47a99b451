/*
 * Counts active_time down, then removes only this component, leaving its object in place.
 */
#include "effects/StalkerSwordDance.h"

#include "platform/Time.h"

namespace vh {

void StalkerSwordDance::update() {
    active_time -= Time::deltaTime();
    if (active_time <= 0) Object::destroy(this);
}

} // namespace vh
