/*
 * Shows the shield model at start, counts the time down each frame and removes itself at 0; the
 * model is then hidden, not destroyed.
 */
#include "state/ProtectSheild.h"

#include "platform/Time.h"

namespace vh {

void ProtectSheild::start() {
    if (protectShield && !protectShield->activeSelf()) protectShield->setActive(true);
}

void ProtectSheild::update() {
    expiredTime -= Time::deltaTime();
    if (expiredTime <= 0) Object::destroy(this);
}

void ProtectSheild::onDestroy() {
    if (protectShield) protectShield->setActive(false);
}

} // namespace vh
