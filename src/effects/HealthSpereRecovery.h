#pragma once
// The healing sphere: enemies inside regain 2 % of their maximum health each time its 1.5 s period
// comes round.
#include "platform/GameObject.h"

namespace vh {

class HealthSpereRecovery final : public Behaviour {
    VH_COMPONENT(HealthSpereRecovery)
public:
    static constexpr float kPeriod = 1.5f;
    static constexpr float kShare = 0.02f;

    float recoveryInterval = kPeriod;

    void update() override;
    void onTriggerStay(Collider& other) override;
};

} // namespace vh
