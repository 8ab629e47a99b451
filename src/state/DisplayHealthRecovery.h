#pragma once
// The green number of a heal, rising over the fighter for half a second.
#include "platform/GameObject.h"

namespace vh {

class DisplayHealthRecovery : public Behaviour {
    VH_COMPONENT(DisplayHealthRecovery)
public:
    int32_t recovery = 0;
    float height = 0;
    int32_t size = 50;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
