#pragma once
// Stun: the fighter cannot act while it lasts; "Stun" is shown over it.
#include "platform/GameObject.h"

namespace vh {

class Stuning final : public Behaviour {
    VH_COMPONENT(Stuning)
public:
    float stunning_time = 0;
    Ref<GameObject> stunning;

    void update() override;
    void onGUI(Gui& gui) override;
    void onDestroy() override;
};

} // namespace vh
