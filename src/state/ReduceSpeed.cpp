/*
 * Cuts the target's speed at start and adds the cut back on expiry or destruction.
 */
#include "state/ReduceSpeed.h"

#include "platform/Time.h"
#include "state/HeroBaseVO.h"

namespace vh {

void ReduceSpeed::start() {
    if (HeroBaseVO* record = target_.bind(enemyId)) {
        // Kept as an amount because the rate cannot undo itself: 20% of 10 takes 2, but 20% of the
        // remaining 8 is 1.6.
        reduce_speed_value = DebuffTarget::share(record->speed, reduce_speed_rate);
        record->speed -= reduce_speed_value;
    }
}

void ReduceSpeed::update() {
    reduce_time -= Time::deltaTime();
    if (reduce_time > 0) return;
    restore();
    Object::destroy(this);
}

void ReduceSpeed::onDestroy() {
    restore();
}

void ReduceSpeed::restore() {
    if (HeroBaseVO* record = target_.release()) record->speed += reduce_speed_value;
}

} // namespace vh
