#pragma once
// The opening sequence of chapter 2.
#include "content/PlotScence.h"

namespace vh {

class Plot2Scence final : public PlotScence {
    VH_COMPONENT(Plot2Scence)
public:
    static float playerWalkTime;

protected:
    float& walkTime() override { return playerWalkTime; }
};

} // namespace vh
