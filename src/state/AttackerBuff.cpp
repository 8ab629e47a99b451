/*
 * Counts down a buff's seconds and destroys it at zero, leaving permanent ones untouched.
 */
#include "state/AttackerBuff.h"

#include "platform/Time.h"

namespace vh {

void AttackerBuff::update() {
    if (sustainability_time == kPermanent) return;
    sustainability_time -= Time::deltaTime();
    if (sustainability_time <= 0) Object::destroy(this);
}

} // namespace vh
