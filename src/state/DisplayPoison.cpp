/*
 * Height and size are running state: update advances both each frame, onGUI only reads them, and
 * start schedules the removal.
 */
#include "state/DisplayPoison.h"

#include "state/FloatingText.h"

#include <string>

namespace vh {

void DisplayPoison::start() {
    Object::destroy(this, 0.5f);
}

void DisplayPoison::update() {
    FloatingText::rise(height, 200);
    FloatingText::grow(size);
}

void DisplayPoison::onGUI(Gui& gui) {
    FloatingText::draw(gui, transform(), "-" + std::to_string(damage), size, Color::rgb255(181, 109, 243),
                       height);
}

} // namespace vh
