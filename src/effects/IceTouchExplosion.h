#pragma once
// One ball of the frost storm: it falls straight down and bursts on the first thing its particles
// reach. The first enemy it enters is hurt and slowed, unless a storm ball hit that enemy in the last
// 0.3 s, in which case the ball falls on harmlessly.
#include "platform/GameObject.h"

namespace vh {

class IceTouchExplosion final : public Behaviour {
    VH_COMPONENT(IceTouchExplosion)
public:
    static constexpr float kFallSpeed = 15;
    static constexpr const char* kMarker = "Ice_Storm";

    bool isTouched = false;
    float damageFactor = 1;

    void update() override;
    void onParticleCollision(GameObject& other) override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace vh
