#pragma once
// Lays the trail of a hero's sword while the hero swings it. The stalker's swords fly instead, so her
// trail is left as it is.
#include "platform/GameObject.h"

namespace vh {

class WeaponTrail;

class SwordTrail final : public Behaviour {
    VH_COMPONENT(SwordTrail)
public:
    static constexpr const char* kSwingState = "arthur_attack_01";

    Ref<WeaponTrail> trail;

    void update() override;
};

} // namespace vh
