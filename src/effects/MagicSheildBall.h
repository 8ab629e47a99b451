#pragma once
// One ball of the wizard's magic shield: it circles the caster and takes a quarter of every hit on
// the hero until it has taken its total, then disappears.
#include "platform/GameObject.h"

namespace vh {

class MagicSheildBall final : public Behaviour {
    VH_COMPONENT(MagicSheildBall)
public:
    Ref<Transform> fromTr;
    int32_t clockwise = 1;
    int32_t totalDamageCount = 0;
    int32_t currentDamageCount = 0;
    float distance = 0;
    Vector3 dir{0, 0, 0};

    // Takes its part of an incoming hit and returns it: a quarter, no more than it has left, and
    // nothing of a hit that does no harm.
    int32_t setDamage(int32_t damge);

    void start() override;
    void update() override;
};

} // namespace vh
