#pragma once
// One of the four poison waves a boss sends out: it flies along its direction in the caster's axes
// at the cast, and its first contact uses it up, poisoning the hero or the guard if that is what it
// met.
#include "platform/GameObject.h"

namespace vh {

class PosionDiffusion final : public Behaviour {
    VH_COMPONENT(PosionDiffusion)
public:
    static constexpr float kSpeed = 8;
    static constexpr float kPoisonTime = 6;
    static constexpr int32_t kPoisonDamagePerSec = 260;

    Ref<Transform> fromTr;
    Vector3 offset{0, 0, 1};
    bool isTouched = false;
    Ref<GameObject> fromOriginal;

    void start() override;
    void update() override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;
};

} // namespace vh
