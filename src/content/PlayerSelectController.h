#pragma once
// The hero-choice screen. Its statics say which hero is played and where the hero stands in battle.
#include "platform/GameObject.h"

namespace vh {

class PlayerSelectController : public Behaviour {
    VH_COMPONENT(PlayerSelectController)
public:
    // 0 none chosen, 1 Arthur (Knight), 2 ZiMo (Wizard), 3 Flora (Stalker).
    static int32_t roleId;
    // The hero's transform in battle scenes (in dragon form, the dragon); none elsewhere.
    static Ref<Transform> player;
    static void clear();
};

} // namespace vh
