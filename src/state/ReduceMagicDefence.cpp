/*
 * Takes an amount off the target's magical defence at start and adds it back when the time runs
 * out or the component is destroyed.
 */
#include "state/ReduceMagicDefence.h"

#include "platform/Time.h"
#include "state/HeroBaseVO.h"

namespace vh {

void ReduceMagicDefence::start() {
    // The copy keeps the refund equal to the cut if reduce_magic_defence_value changes meanwhile.
    tmp_reduce_magic_defence_value = reduce_magic_defence_value;
    if (HeroBaseVO* record = target_.bind(enemyId)) record->magicalDeffense -= tmp_reduce_magic_defence_value;
}

void ReduceMagicDefence::update() {
    reduce_time -= Time::deltaTime();
    if (reduce_time > 0) return;
    restore();
    Object::destroy(this);
}

void ReduceMagicDefence::onDestroy() {
    restore();
}

void ReduceMagicDefence::restore() {
    if (HeroBaseVO* record = target_.release()) record->magicalDeffense += tmp_reduce_magic_defence_value;
}

} // namespace vh
