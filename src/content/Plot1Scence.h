#pragma once
// The opening sequence of chapter 1.
#include "content/PlotScence.h"

namespace vh {

class Plot1Scence final : public PlotScence {
    VH_COMPONENT(Plot1Scence)
public:
    static float playerWalkTime;

protected:
    float& walkTime() override { return playerWalkTime; }
};

} // namespace vh
