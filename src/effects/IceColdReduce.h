#pragma once
// A frost flame of the wizard's fan (skill 1, gift 2): it burns as a red flame does and halves the
// speed of the enemy it burns for 2.5 s.
#include "effects/CastFrameFlight.h"
#include "platform/GameObject.h"

namespace vh {

class IceColdReduce final : public Behaviour {
    VH_COMPONENT(IceColdReduce)
public:
    Ref<Transform> fromTr;
    Vector3 offset{0, 0, 1};
    float damageFactor = 0;
    CastFrameFlight fromOriginal;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

} // namespace vh
