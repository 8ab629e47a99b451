/*
 * Counts down by frame time, then destroys the whole object, not just the component.
 */
#include "effects/FireBallFlameScript.h"

#include "platform/Time.h"

namespace vh {

void FireBallFlameScript::update() {
    flameExpiredTime -= Time::deltaTime();
    if (flameExpiredTime <= 0) Object::destroy(&gameObject());
}

} // namespace vh
