#pragma once
// Carried by a dragon boss, the scene 3 boss and elites: every 3.5 s it marks the hero's spot with a
// warning circle, and a second later a ball falls there. A dragon drops balls only once it has landed.
#include "platform/GameObject.h"

namespace vh {

class FallingMagicBall final : public Behaviour {
    VH_COMPONENT(FallingMagicBall)
public:
    static constexpr float kIdle = 999;
    static constexpr float kInterval = 3.5f;
    static constexpr float kLatency = 1;

    float interval = kInterval;
    float falling_lantency = kIdle;
    Vector3 falling_position{0, 0, 0};
    int32_t enemyId = 0;
    bool isDragon = true;

    void update() override;
};

} // namespace vh
