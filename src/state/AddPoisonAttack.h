#pragma once
// Poisons the target of every hit that wins the roll.
#include "state/AttackerBuff.h"

namespace vh {

class AddPoisonAttack final : public AttackerBuff {
    VH_COMPONENT(AddPoisonAttack)
public:
    float poison_time = 0;
    int32_t poison_damage_per_sec = 0;
};

} // namespace vh
