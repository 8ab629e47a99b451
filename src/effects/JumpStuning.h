#pragma once
// The queen's jump-and-crush: 1.8 s after it is attached, the carrier crushes the ground, fire spreads
// in four directions and a shockwave around it stuns, hurts and pushes back the hero and the guard.
#include "platform/GameObject.h"

namespace vh {

class JumpStuning final : public Behaviour {
    VH_COMPONENT(JumpStuning)
public:
    static constexpr float kDone = -999;
    // How long the shockwave stands, and how long this component outlives the crush.
    static constexpr float kShockwaveTime = 0.5f;

    Ref<Transform> targetTransform;
    int32_t enemyId = 0;
    float expireTime = 1.8f;

    void update() override;

private:
    void crush(Transform& carrier);
};

} // namespace vh
