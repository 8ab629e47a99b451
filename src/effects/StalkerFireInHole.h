#pragma once
// The stalker's launch of all swords (skill 4): from 0.12 s after the cast one sword charge leaves
// every 0.11 s until none is left or 1.6 s have passed. Charges are not refilled meanwhile.
#include "platform/GameObject.h"

namespace vh {

class StalkerFireInHole final : public Behaviour {
    VH_COMPONENT(StalkerFireInHole)
public:
    static constexpr float kInterval = 0.11f;

    float activeTime = 1.6f;
    float cd = 0.12f;
    bool isNotEnd = true;
    Ref<Transform> swordTransform;
    float swordActiveTime = 0;

    void start() override;
    void update() override;
};

} // namespace vh
