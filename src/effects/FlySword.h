#pragma once
// A thrown sword, bolt or blade: flies along its offset in the caster's frame at the moment of the
// throw. At the first enemy it touches it either explodes (isFinal) or stuns and pushes the enemy
// away (the wind sword); it ends at any enemy unless it flies through (the sword dance). Its physical
// damage comes from its name, which the enemy reads.
#include "effects/CastFrameFlight.h"
#include "platform/GameObject.h"

namespace vh {

class FlySword final : public Behaviour {
    VH_COMPONENT(FlySword)
public:
    static constexpr float kWindStunSeconds = 0.8f;

    Ref<Transform> fromTr;
    int32_t gitfLv = 0;
    Vector3 offset{0, 0, 1};
    bool isFinal = false;
    bool isTouched = false;
    bool isTouchDestory = true;
    float speed = 15;
    CastFrameFlight fromOriginal;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

} // namespace vh
