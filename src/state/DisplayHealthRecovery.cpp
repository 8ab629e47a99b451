/*
 * Start schedules the removal, and until then each frame lifts the number at 200 pixels per
 * second, about 100 in all.
 */
#include "state/DisplayHealthRecovery.h"

#include "state/FloatingText.h"

#include <string>

namespace vh {

void DisplayHealthRecovery::start() {
    Object::destroy(this, 0.5f);
}

void DisplayHealthRecovery::update() {
    FloatingText::rise(height, 200);
}

void DisplayHealthRecovery::onGUI(Gui& gui) {
    FloatingText::draw(gui, transform(), "+" + std::to_string(recovery), size, Color::rgb255(0, 255, 0),
                       height);
}

} // namespace vh
