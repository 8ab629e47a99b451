#pragma once
// The illusion the commander leaves where it leapt from: it cannot move, but strikes the hero or the
// guard touching it at most every 3 s, with the commander's own blow, until it fades after 20 s.
#include "platform/GameObject.h"

namespace vh {

class Animator;

class AutoAttackEnemyTrick final : public Behaviour {
    VH_COMPONENT(AutoAttackEnemyTrick)
public:
    static constexpr float kDone = -999;
    static constexpr float kStrikeCooldown = 3;

    float expireTime = 0;
    int32_t enemyId = 0;
    Ref<Animator> illusionAni;
    float autoAttackCD = 0;

    void update() override;
    void onTriggerStay(Collider& other) override;
};

} // namespace vh
