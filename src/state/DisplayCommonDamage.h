#pragma once
// The white number of an ordinary hit, rising over the fighter for half a second.
#include "platform/GameObject.h"

namespace vh {

class DisplayCommonDamage : public Behaviour {
    VH_COMPONENT(DisplayCommonDamage)
public:
    int32_t damage = 0;
    float height = 0;
    int32_t size = 30;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
