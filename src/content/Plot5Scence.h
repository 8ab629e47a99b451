#pragma once
// The opening sequence of chapter 5.
#include "content/PlotScence.h"

namespace vh {

class Plot5Scence final : public PlotScence {
    VH_COMPONENT(Plot5Scence)
public:
    static float playerWalkTime;

protected:
    float& walkTime() override { return playerWalkTime; }
};

} // namespace vh
