#pragma once
// The number of a multiplied physical hit (red) or of a magic hit (blue): rises and grows for half a
// second.
#include "platform/GameObject.h"

namespace vh {

class DisplayTimesDamage : public Behaviour {
    VH_COMPONENT(DisplayTimesDamage)
public:
    int32_t damage = 0;
    bool isMagic = false;
    float height = 0;
    int32_t size = 25;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
