/*
 * Draws a label that stays in place until its scheduled removal. An itemName equal to
 * PACK_FULL_TAG is a signal, not an item, and selects the notice.
 */
#include "state/DisplayGetItem.h"

#include "content/Constant.h"
#include "items/Star2ColorUtil.h"
#include "state/FloatingText.h"

namespace vh {

void DisplayGetItem::start() {
    Object::destroy(this, 0.5f);
}

void DisplayGetItem::onGUI(Gui& gui) {
    if (itemName == Constant::PACK_FULL_TAG)
        FloatingText::draw(gui, transform(), Constant::PACK_FULL_NOTICE, size, Color::rgb255(248, 2, 75));
    else
        FloatingText::draw(gui, transform(), itemName + " +1", size, Star2ColorUtil::convert(itemLevel));
}

} // namespace vh
