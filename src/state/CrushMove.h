#pragma once
// Sprint: two seconds of fast movement with the sprint effect on the fighter.
#include "platform/GameObject.h"

namespace vh {

class CrushMove final : public Behaviour {
    VH_COMPONENT(CrushMove)
public:
    static constexpr float kDuration = 2;
    float expiredTime = kDuration;

    void start() override;
    void update() override;
};

} // namespace vh
