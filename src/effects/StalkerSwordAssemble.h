#pragma once
// On the stalker's "Sword" node: brings one thrown sword charge back every 1.5 s, except while she is
// launching all her swords.
#include "platform/GameObject.h"

namespace vh {

class StalkerSwordAssemble final : public Behaviour {
    VH_COMPONENT(StalkerSwordAssemble)
public:
    static constexpr float kRefillSeconds = 1.5f;
    static constexpr const char* kChargePrefix = "Stalker_Sword_";

    float cd = kRefillSeconds;

    void update() override;
};

} // namespace vh
