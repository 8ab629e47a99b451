#pragma once
// An ordinary spawn area, named "AreaTrigger_" + its area number: a pack from the scene's spawn
// table when the hero walks in, at most once per 30 s of world clock unless the hero left without a
// kill.
#include "world/SpawnArea.h"

namespace vh {

class AreaTrigger final : public SpawnArea {
    VH_COMPONENT(AreaTrigger)
public:
    static constexpr const char* kNamePrefix = "AreaTrigger_";
    static constexpr float kWindow = 30;
    static constexpr float kLeaveDelay = 0.2f;

protected:
    float windowLength() const override { return kWindow; }
    float leaveDelay() const override { return kLeaveDelay; }
    bool freedOnLeaving() const override;
    void spawn() override;
};

} // namespace vh
