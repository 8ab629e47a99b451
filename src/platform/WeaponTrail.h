#pragma once
// The trail a swung weapon leaves. The game only switches `emit`; while it is off no new trail is laid
// and what was laid fades after `lifeTime` seconds.
#include "platform/GameObject.h"

namespace vh {

class WeaponTrail final : public Behaviour {
    VH_COMPONENT(WeaponTrail)
public:
    bool emit = true;
    float lifeTime = 0.3f;
    Color color = Color::white();
};

} // namespace vh
