#pragma once
// The opening sequence of chapter 3.
#include "content/PlotScence.h"

namespace vh {

class Plot3Scence final : public PlotScence {
    VH_COMPONENT(Plot3Scence)
public:
    static float playerWalkTime;

protected:
    float& walkTime() override { return playerWalkTime; }
};

} // namespace vh
