/*
 * Start schedules the removal, and until then each frame lifts the number at 150 pixels per
 * second, about 75 in all.
 */
#include "state/DisplayCommonDamage.h"

#include "state/FloatingText.h"

#include <string>

namespace vh {

void DisplayCommonDamage::start() {
    Object::destroy(this, 0.5f);
}

void DisplayCommonDamage::update() {
    FloatingText::rise(height, 150);
}

void DisplayCommonDamage::onGUI(Gui& gui) {
    FloatingText::draw(gui, transform(), "-" + std::to_string(damage), size, Color::white(), height);
}

} // namespace vh
