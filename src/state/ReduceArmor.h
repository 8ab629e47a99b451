#pragma once
// Lowers the target's physical defence for a time and gives back exactly what it took. A negative
// value raises it instead: -1000 is the super armor of some bosses, shown over them.
#include "platform/GameObject.h"
#include "state/DebuffTarget.h"

namespace vh {

class ReduceArmor final : public Behaviour {
    VH_COMPONENT(ReduceArmor)
public:
    static constexpr int32_t kSuperArmor = -1000;

    float reduce_time = 0;
    int32_t reduce_armor_value = 0;
    int32_t enemyId = 0;
    int32_t tmp_reduce_armor_value = 0;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;
    void onDestroy() override;

private:
    void restore();
    DebuffTarget target_;
};

} // namespace vh
