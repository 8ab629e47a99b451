#pragma once
// The stalker's sword dance: while it lasts, her basic attack throws a fan of three swords.
#include "platform/GameObject.h"

namespace vh {

class StalkerSwordDance final : public Behaviour {
    VH_COMPONENT(StalkerSwordDance)
public:
    float active_time = 0;

    void update() override;
};

} // namespace vh
