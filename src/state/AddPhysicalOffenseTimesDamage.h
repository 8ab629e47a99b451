#pragma once
// Adds a multiple of the attacker's offence to the hits it wins its roll on.
#include "state/AttackerBuff.h"

namespace vh {

class AddPhysicalOffenseTimesDamage final : public AttackerBuff {
    VH_COMPONENT(AddPhysicalOffenseTimesDamage)
public:
    float add_physical_offense_times = 0;
};

} // namespace vh
