#pragma once
// Lowers the physical defence of the target of a hit that wins the roll.
#include "state/AttackerBuff.h"

namespace vh {

class AddReduceArmorAttack final : public AttackerBuff {
    VH_COMPONENT(AddReduceArmorAttack)
public:
    float reduce_time = 0;
    int32_t reduce_armor_value = 0;
};

} // namespace vh
