#include "state/ReduceArmor.h"

#include "content/Constant.h"
#include "platform/Time.h"
#include "state/FloatingText.h"
#include "state/HeroBaseVO.h"

namespace vh {

void ReduceArmor::start() {
    tmp_reduce_armor_value = reduce_armor_value;
    if (HeroBaseVO* record = target_.bind(enemyId)) record->phsicalDeffense -= tmp_reduce_armor_value;
}

void ReduceArmor::update() {
    reduce_time -= Time::deltaTime();
    if (reduce_time > 0) return;
    restore();
    Object::destroy(this);
}

void ReduceArmor::onGUI(Gui& gui) {
    if (reduce_armor_value == kSuperArmor)
        FloatingText::draw(gui, transform(), Constant::STATUS_SUPERARMOR, 25, Color::white());
}

// A debuff that leaves with its object (scene change, hero swap) still gives back what it took.
void ReduceArmor::onDestroy() {
    restore();
}

void ReduceArmor::restore() {
    if (HeroBaseVO* record = target_.release()) record->phsicalDeffense += tmp_reduce_armor_value;
}

} // namespace vh
