#pragma once
// The title screen.
#include "platform/GameObject.h"

namespace vh {

class WelcomeAction : public Behaviour {
    VH_COMPONENT(WelcomeAction)
public:
    // True: the chosen slot is resumed; false: a new game is started in it.
    static bool isResume;
};

} // namespace vh
