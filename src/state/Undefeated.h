#pragma once
// While it lasts, hits do not knock the fighter down; an aura over the fighter shows it.
#include "state/AttackerBuff.h"

namespace vh {

class Undefeated final : public AttackerBuff {
    VH_COMPONENT(Undefeated)
public:
    static constexpr const char* kAuraPath = "Prefabs/Decal/Prefabs/Particle revolver 001 Megido";

    Undefeated() { active_rate = 1; }
    float undefeated_rate = 0;
    Ref<GameObject> aura;

    void start() override;
    void onDestroy() override;
};

} // namespace vh
