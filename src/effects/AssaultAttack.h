#pragma once
// Carried by the queen boss and the commander elite: every 6 s it marks the hero's spot with a warning
// circle, and a second later the carrier lands there and strikes.
#include "platform/GameObject.h"

namespace vh {

class AssaultAttack final : public Behaviour {
    VH_COMPONENT(AssaultAttack)
public:
    static constexpr float kIdle = 999;
    static constexpr float kInterval = 6;
    static constexpr float kLatency = 1;

    float interval = kInterval;
    float falling_lantency = kIdle;
    Vector3 falling_position{0, 0, 0};
    int32_t enemyId = 0;

    void update() override;
};

} // namespace vh
