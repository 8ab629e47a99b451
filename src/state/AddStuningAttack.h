#pragma once
// Stuns the target of every hit that wins the roll.
#include "state/AttackerBuff.h"

namespace vh {

class AddStuningAttack final : public AttackerBuff {
    VH_COMPONENT(AddStuningAttack)
public:
    float stunning_time = 0;
};

} // namespace vh
