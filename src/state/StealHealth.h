#pragma once
// Heals the attacker by a share of the damage of every hit that wins the roll.
#include "state/AttackerBuff.h"

namespace vh {

class StealHealth final : public AttackerBuff {
    VH_COMPONENT(StealHealth)
public:
    StealHealth() { active_rate = 1; }
    float steal_health_rate = 0;
};

} // namespace vh
