#pragma once
// The wizard's melee sweep: the blade turns about the caster 10 degrees a frame and hurts by its name
// while it lives.
#include "platform/GameObject.h"

namespace vh {

class SectorSword final : public Behaviour {
    VH_COMPONENT(SectorSword)
public:
    static constexpr float kDegreesPerFrame = 10;

    Ref<Transform> fromTr;
    int32_t clockwise = 1;
    float distance = 0;
    Vector3 dir{0, 0, 0};

    void start() override;
    void update() override;
};

} // namespace vh
