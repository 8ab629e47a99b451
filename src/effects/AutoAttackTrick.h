#pragma once
// The knight's illusion: it stands where he cast it and strikes an enemy touching it with his own
// blow at most every 1.8 s of contact, until it fades. The cooldown runs down once per touching enemy
// and physics step.
#include "platform/GameObject.h"

#include <string>
#include <vector>

namespace vh {

class Animator;

class AutoAttackTrick final : public Behaviour {
    VH_COMPONENT(AutoAttackTrick)
public:
    static constexpr float kDone = -999;
    static constexpr float kStrikeCooldown = 1.8f;

    float expireTime = 0;
    Ref<Animator> illusionAni;
    float autoAttackCD = 0;

    void update() override;
    void fixedUpdate() override;
    void onTriggerStay(Collider& other) override;

private:
    // Enemies met in this physics step: an enemy touching with several colliders counts once.
    std::vector<std::string> metThisStep_;
};

} // namespace vh
