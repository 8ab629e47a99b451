#pragma once
// Base of the buffs an attacker carries and the hit queries consult: a lifetime, and the chance that
// the buff takes part in one hit.
#include "platform/GameObject.h"

namespace vh {

class AttackerBuff : public Behaviour {
    VH_ABSTRACT_COMPONENT(AttackerBuff)
public:
    static constexpr float kPermanent = -999999;

    // Seconds left; kPermanent never runs out.
    float sustainability_time = kPermanent;
    // Probability per hit, 0..1.
    float active_rate = 0;
    // Carried for the casters; the buffs do not use it.
    int32_t active_time = 0;

    void update() override;
};

} // namespace vh
