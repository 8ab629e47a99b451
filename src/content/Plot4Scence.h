#pragma once
// The opening sequence of chapter 4. It has no doors.
#include "content/PlotScence.h"

namespace vh {

class Plot4Scence final : public PlotScence {
    VH_COMPONENT(Plot4Scence)
public:
    static float playerWalkTime;

protected:
    float& walkTime() override { return playerWalkTime; }
};

} // namespace vh
