#pragma once
// The knight's flame (skill 1): flies forward from where he stood when he breathed it and burns every
// enemy it enters once, as a spell of the hero.
#include "effects/CastFrameFlight.h"
#include "platform/GameObject.h"

namespace vh {

class DragonBreath final : public Behaviour {
    VH_COMPONENT(DragonBreath)
public:
    Ref<Transform> fromTr;
    float damgeFactor = 0;
    float speed = 20;
    CastFrameFlight fromOriginal;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

} // namespace vh
