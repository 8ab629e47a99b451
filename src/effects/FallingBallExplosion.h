#pragma once
// The falling ball: it drops straight down and explodes on the first thing it meets; landing on the
// hero or the guard stuns it for 2 s and does magic damage to the player's record. It passes through
// its carrier: eight units wide, it would otherwise meet the body of a carrier standing by the hero.
#include "platform/GameObject.h"

namespace vh {

class FallingBallExplosion final : public Behaviour {
    VH_COMPONENT(FallingBallExplosion)
public:
    static constexpr float kFallSpeed = 15;
    static constexpr float kStunningTime = 2;

    bool isTouched = false;
    int32_t enemyId = 0;
    Ref<Transform> fromTr; // the carrier that dropped it

    void update() override;
    void onParticleCollision(GameObject& other) override;
    void onTriggerEnter(Collider& other) override;

private:
    void explode();
};

} // namespace vh
