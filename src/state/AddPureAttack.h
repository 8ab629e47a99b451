#pragma once
// Hits that win the roll ignore the target's defence.
#include "state/AttackerBuff.h"

namespace vh {

class AddPureAttack final : public AttackerBuff {
    VH_COMPONENT(AddPureAttack)
public:
};

} // namespace vh
