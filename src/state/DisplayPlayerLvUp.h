#pragma once
// "Lv + n" over the hero for two seconds after a level-up of n levels.
#include "platform/GameObject.h"

namespace vh {

class DisplayPlayerLvUp : public Behaviour {
    VH_COMPONENT(DisplayPlayerLvUp)
public:
    int32_t upLevel = 0;
    int32_t size = 50;

    void start() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
