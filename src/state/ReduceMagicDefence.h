#pragma once
// Lowers the target's magical defence for a time and gives back exactly what it took.
#include "platform/GameObject.h"
#include "state/DebuffTarget.h"

namespace vh {

class ReduceMagicDefence final : public Behaviour {
    VH_COMPONENT(ReduceMagicDefence)
public:
    float reduce_time = 0;
    int32_t reduce_magic_defence_value = 0;
    int32_t enemyId = 0;
    int32_t tmp_reduce_magic_defence_value = 0;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void restore();
    DebuffTarget target_;
};

} // namespace vh
