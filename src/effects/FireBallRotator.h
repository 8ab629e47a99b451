#pragma once
// One flame of the ring a boss casts around itself: it drifts toward the spot where the target stood
// when the ring was cast, slowing as it nears. The flame hurts by its name.
#include "platform/GameObject.h"

namespace vh {

class FireBallRotator final : public Behaviour {
    VH_COMPONENT(FireBallRotator)
public:
    static constexpr float kClosingRate = 0.45f;

    Ref<Transform> targetTransform;
    Vector3 originalPosition{0, 0, 0};

    void start() override;
    void update() override;
};

} // namespace vh
