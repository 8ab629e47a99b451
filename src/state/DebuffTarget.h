#pragma once
// The fighter whose record a stat debuff changed. The change is handed back only to that same
// fighter: not to a record that was unregistered meanwhile, nor to a newcomer that took over its id.
#include "platform/Ref.h"

#include <cstdint>

namespace vh {

class Animator;
struct HeroBaseVO;

class DebuffTarget {
public:
    // The record of `enemyId` (1 the player, else a registered enemy; never a guard), remembered as
    // the one to restore; none if there is no such record.
    HeroBaseVO* bind(int32_t enemyId);
    // The remembered record if it still belongs to the same fighter, else none; forgets it either way,
    // so a change is handed back at most once.
    HeroBaseVO* release();
    bool bound() const { return bound_; }

    // The part `rate` takes of a statistic, rounded to hundredths as the slowing debuffs keep it.
    static float share(float stat, float rate);

private:
    int32_t id_ = 0;
    bool bound_ = false;
    Ref<Animator> animator_;
};

} // namespace vh
