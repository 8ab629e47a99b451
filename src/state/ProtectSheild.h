#pragma once
// The shield skill: for its time the fighter takes no damage, and its shield model is shown.
#include "platform/GameObject.h"

namespace vh {

class ProtectSheild final : public Behaviour {
    VH_COMPONENT(ProtectSheild)
public:
    float expiredTime = 1;
    Ref<GameObject> protectShield;

    void start() override;
    void update() override;
    void onDestroy() override;
};

} // namespace vh
