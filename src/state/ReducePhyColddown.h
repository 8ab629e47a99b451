#pragma once
// Changes the target's physical attack interval by a share of it for a time (9999 seconds: for good),
// with a glow over the target, and gives that share back at the end.
#include "platform/GameObject.h"
#include "state/DebuffTarget.h"

namespace vh {

class ReducePhyColddown final : public Behaviour {
    VH_COMPONENT(ReducePhyColddown)
public:
    static constexpr float kPermanent = 9999;
    static constexpr const char* kEffectPath = "Prefabs/Decal/Bloom01";

    float reduce_time = 0;
    float reduce_phy_CD_rate = 0;
    int32_t enemyId = 0;
    float reduce_phy_CD_value = 0;
    Ref<GameObject> reducePhyCD;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void restore();
    DebuffTarget target_;
};

} // namespace vh
