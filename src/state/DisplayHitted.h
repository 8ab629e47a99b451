#pragma once
// "Hit" over the hero for as long as a hit staggers it.
#include "platform/GameObject.h"

namespace vh {

class DisplayHitted : public Behaviour {
    VH_COMPONENT(DisplayHitted)
public:
    float hittedStunTime = 0.1f;
    int32_t size = 25;

    void start() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
