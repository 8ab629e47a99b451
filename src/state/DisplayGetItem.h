#pragma once
// The name of a picked-up item in its grade colour, or the package-full notice, for half a second.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class DisplayGetItem : public Behaviour {
    VH_COMPONENT(DisplayGetItem)
public:
    std::string itemName;
    int32_t itemLevel = 0;
    int32_t size = 35;

    void start() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
