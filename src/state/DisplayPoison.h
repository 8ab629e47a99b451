#pragma once
// The violet number of a poison tick: rises and grows for half a second.
#include "platform/GameObject.h"

namespace vh {

class DisplayPoison : public Behaviour {
    VH_COMPONENT(DisplayPoison)
public:
    int32_t damage = 0;
    float height = 0;
    int32_t size = 25;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
