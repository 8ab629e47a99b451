/*
 * Start reads hittedStunTime to schedule the removal, so a different duration must be set before
 * then.
 */
#include "state/DisplayHitted.h"

#include "content/Constant.h"
#include "state/FloatingText.h"

namespace vh {

void DisplayHitted::start() {
    Object::destroy(this, hittedStunTime);
}

void DisplayHitted::onGUI(Gui& gui) {
    FloatingText::draw(gui, transform(), Constant::STATUS_HITTED, size, Color::white());
}

} // namespace vh
