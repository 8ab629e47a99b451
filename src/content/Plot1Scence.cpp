/*
 * Defines chapter 1's own countdown and registers it with VH_RESET_STATICS.
 */
#include "content/Plot1Scence.h"
#include "platform/StaticReset.h"

namespace vh {

float Plot1Scence::playerWalkTime = PlotScence::kWalkTime;
VH_RESET_STATICS(Plot1Scence::playerWalkTime);

} // namespace vh
