#pragma once
// Slows the target's movement by a share of its speed for a time, and gives that share back.
#include "platform/GameObject.h"
#include "state/DebuffTarget.h"

namespace vh {

class ReduceSpeed final : public Behaviour {
    VH_COMPONENT(ReduceSpeed)
public:
    float reduce_time = 0;
    float reduce_speed_rate = 0;
    int32_t enemyId = 0;
    float reduce_speed_value = 0;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void restore();
    DebuffTarget target_;
};

} // namespace vh
