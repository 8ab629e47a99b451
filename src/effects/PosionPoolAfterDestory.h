#pragma once
// Carried by the summoned lizards: where the carrier is removed, it leaves a poison pool.
#include "platform/GameObject.h"

namespace vh {

class PosionPoolAfterDestory final : public Behaviour {
    VH_COMPONENT(PosionPoolAfterDestory)
public:
    float posion_active_time = 0;

    void onDestroy() override;
};

} // namespace vh
