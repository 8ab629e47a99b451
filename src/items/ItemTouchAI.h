#pragma once
// A drop lying on the ground: shows the item's name above it and, when the hero touches it, puts the
// item into the package (or, for the stone and healing drops, adds a stone or heals).
#include "platform/GameObject.h"

#include <string>

namespace vh {

class ItemTouchAI : public Behaviour {
    VH_COMPONENT(ItemTouchAI)
public:
    int32_t dropItemId = 0;
    std::string dropItemName;
    int32_t dropItemLevel = 0;    // star grade
    int32_t dropItemPosition = 0; // equipment slot; 0 when the item has none

    void onGUI(Gui& gui) override;
    void onTriggerEnter(Collider& other) override;

private:
    // Set once the drop is taken: a second report in the same step must not take it again.
    bool taken_ = false;
};

} // namespace vh
