#pragma once
// The commander's step-back: once armed by a hit, it leaps away from the attacker for 0.1 s, leaving
// an illusion of itself where it stood, then rests for 6 s before it can be armed again.
#include "platform/GameObject.h"

namespace vh {

class StepBack final : public Behaviour {
    VH_COMPONENT(StepBack)
public:
    // Timers at this value are not running.
    static constexpr float kIdle = 999;
    static constexpr float kLeapSpeed = 60;
    static constexpr float kIllusionTime = 20;

    float active_time = kIdle;
    Ref<Transform> fromTr;
    float active_rate = 0;
    float stepBack_cd = kIdle;
    int32_t enemyId = 0;
    bool isIllusion = false;

    void update() override;

private:
    void leaveIllusion();
};

} // namespace vh
