#pragma once
// Ends the fire patch it sits on after a minute.
#include "platform/GameObject.h"

namespace vh {

class FireBallFlameScript final : public Behaviour {
    VH_COMPONENT(FireBallFlameScript)
public:
    float flameExpiredTime = 60;

    void update() override;
};

} // namespace vh
