#pragma once
// The healing sphere: enemies inside regain 2 % of their maximum health as soon as it is up and each
// time its 1.5 s period comes round.
#include "platform/GameObject.h"

#include <set>

namespace vh {

class HealthSpereRecovery final : public Behaviour {
    VH_COMPONENT(HealthSpereRecovery)
public:
    static constexpr float kPeriod = 1.5f;
    static constexpr float kShare = 0.02f;

    float recoveryInterval = kPeriod;

    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void heal(Collider& other);

    // A round of healing opens at creation and at each reset and lasts for the next physics step,
    // however many frames pass before it; each enemy inside is healed once in it.
    bool roundOpen_ = true;
    int stepsInRound_ = 0;
    std::set<int32_t> healed_;
};

} // namespace vh
