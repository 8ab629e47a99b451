#pragma once
// The ember sword's fuse, on the red flame of the thrown sword: once an enemy touches it, it waits its
// delay, then explodes where it lay as a spell of its factor (the final ember sword also leaves an 8 s
// burning patch) and the sword goes half a second later.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class LatencyEmberTrick final : public Behaviour {
    VH_COMPONENT(LatencyEmberTrick)
public:
    // The delay's value once it has gone off.
    static constexpr float kSpent = 999;

    Ref<Transform> fromTr;
    bool isFinal = false;
    float factor = 0;
    bool isLaunch = false;
    float latencyTime = 1;
    Vector3 originalPosition{0, 0, 0};

    // A factor as it is written into a spell name: decimal, at most 7 significant digits.
    static std::string factorText(float factor);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

} // namespace vh
