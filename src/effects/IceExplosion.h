#pragma once
// The wizard's frost storm (skill 4): five ice balls fall around it when it starts and five more every
// half second while it lasts.
#include "platform/GameObject.h"

namespace vh {

class IceExplosion final : public Behaviour {
    VH_COMPONENT(IceExplosion)
public:
    static constexpr int kBallsPerVolley = 5;
    static constexpr float kVolleyInterval = 0.5f;
    static constexpr float kSpread = 3.5f;
    static constexpr float kDropHeight = 10;
    static constexpr float kBallLifetime = 1;

    Ref<Transform> fromTr;
    float damageFactor = 0;
    float launchCD = kVolleyInterval;

    void start() override;
    void update() override;

private:
    void launch();
};

} // namespace vh
