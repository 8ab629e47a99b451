#pragma once
// The shockwave of the jump-and-crush: the hero or guard it reaches is stunned for 2.5 s and takes
// magic damage, and is pushed outward while it stays inside.
#include "platform/GameObject.h"

namespace vh {

class JumpStuningTouch final : public Behaviour {
    VH_COMPONENT(JumpStuningTouch)
public:
    static constexpr float kStunningTime = 2.5f;
    static constexpr float kPushSpeed = 3;

    int32_t fromId = 0;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

} // namespace vh
