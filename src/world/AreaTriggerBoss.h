#pragma once
// A boss area, named "AreaTriggerBoss_" + its phase: the scene's boss (the four dragons in the
// dragon valley) with its behaviour and the boss panel, at most once per 180 s of world clock unless
// the hero left with the boss alive.
#include "world/SpawnArea.h"

namespace vh {

class AreaTriggerBoss final : public SpawnArea {
    VH_COMPONENT(AreaTriggerBoss)
public:
    static constexpr const char* kNamePrefix = "AreaTriggerBoss_";
    static constexpr float kWindow = 180;
    static constexpr float kLeaveDelay = 2;

protected:
    float windowLength() const override { return kWindow; }
    float leaveDelay() const override { return kLeaveDelay; }
    bool freedOnLeaving() const override;
    void spawn() override;
};

} // namespace vh
