#pragma once
// Slows the movement and the attacks of the target of every hit that wins the roll.
#include "state/AttackerBuff.h"

namespace vh {

class AddReduceSpeedPhyCDAttack final : public AttackerBuff {
    VH_COMPONENT(AddReduceSpeedPhyCDAttack)
public:
    float reduce_speed_time = 0;
    float reduce_phy_CD_time = 0;
    float reduce_speed_rate = 0;
    float reduce_phy_CD_rate = 0;
};

} // namespace vh
