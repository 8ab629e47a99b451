#pragma once
// The thunder sword's fuse, on the ground mark of the thrown sword: once an enemy touches it, it goes
// off a second later, and for the half second the sword still stands every enemy in the mark is
// stunned for 0.35 s per gift level, each once.
#include "platform/Dictionary.h"
#include "platform/GameObject.h"

#include <string>

namespace vh {

class LatencyStunningTrick final : public Behaviour {
    VH_COMPONENT(LatencyStunningTrick)
public:
    static constexpr float kSpent = 999;
    static constexpr float kStunPerLevel = 0.35f;

    Ref<Transform> fromTr;
    int32_t giftLv = 0;
    bool isLaunch = false;
    float latencyTime = 1;
    float stunningTime = 0;
    Dictionary<std::string, int32_t> stunningTargetList;
    Vector3 originalPosition{0, 0, 0};

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

} // namespace vh
