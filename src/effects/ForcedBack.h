#pragma once
// Pushes its fighter away from the one who struck it, in the horizontal plane, at 0.6 units per second
// per gift level, for its time.
#include "platform/GameObject.h"

namespace vh {

class ForcedBack final : public Behaviour {
    VH_COMPONENT(ForcedBack)
public:
    static constexpr float kSpeedPerLevel = 0.6f;

    float activeTime = 0;
    Ref<Transform> fromTr;
    int32_t giftLv = 0;

    void start() override;
    void update() override;
};

} // namespace vh
