#pragma once
// The knight's dragon form: the seconds left before he turns back.
#include "platform/GameObject.h"

namespace vh {

class DragonKnight final : public Behaviour {
    VH_COMPONENT(DragonKnight)
public:
    float transform_time = 15;

    void update() override;
};

} // namespace vh
