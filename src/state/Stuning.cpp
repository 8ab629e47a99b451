/*
 * Counts the stun down by frame time, draws its label while it lasts, and destroys the stunning
 * object along with the component.
 */
#include "state/Stuning.h"

#include "content/Constant.h"
#include "platform/Time.h"
#include "state/FloatingText.h"

namespace vh {

void Stuning::update() {
    stunning_time -= Time::deltaTime();
    if (stunning_time <= 0) Object::destroy(this);
}

void Stuning::onGUI(Gui& gui) {
    FloatingText::draw(gui, transform(), Constant::STATUS_STUN, 25, Color::white());
}

void Stuning::onDestroy() {
    Object::destroy(stunning);
}

} // namespace vh
