/*
 * Draws a label that neither rises nor grows, and schedules its own removal when it starts.
 */
#include "state/DisplayPlayerLvUp.h"

#include "state/FloatingText.h"

#include <string>

namespace vh {

void DisplayPlayerLvUp::start() {
    Object::destroy(this, 2.0f);
}

void DisplayPlayerLvUp::onGUI(Gui& gui) {
    FloatingText::draw(gui, transform(), "Lv + " + std::to_string(upLevel), size, Color::rgb255(255, 0, 0));
}

} // namespace vh
