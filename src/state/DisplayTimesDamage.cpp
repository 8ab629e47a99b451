/*
 * Update advances the height and font size each frame, and onGUI reads them and picks the colour
 * from isMagic at each draw, while start schedules the removal.
 */
#include "state/DisplayTimesDamage.h"

#include "state/FloatingText.h"

#include <string>

namespace vh {

void DisplayTimesDamage::start() {
    Object::destroy(this, 0.5f);
}

void DisplayTimesDamage::update() {
    FloatingText::rise(height, 200);
    FloatingText::grow(size);
}

void DisplayTimesDamage::onGUI(Gui& gui) {
    Color color = isMagic ? Color::rgb255(15, 105, 248) : Color::rgb255(255, 0, 0);
    FloatingText::draw(gui, transform(), "-" + std::to_string(damage), size, color, height);
}

} // namespace vh
