#pragma once
// The blood sword: six seconds in which hits add the gain factors to the damage factor.
#include "platform/GameObject.h"

namespace vh {

class BloodSword final : public Behaviour {
    VH_COMPONENT(BloodSword)
public:
    static constexpr float kDuration = 6;
    float expiredTime = kDuration;
    float magicGainFactor = 1;
    float physicalGainFactor = 1;
    Ref<Transform> swordTransform;

    void start() override;
    void update() override;
};

} // namespace vh
