/*
 * Defines chapter 2's own countdown and registers it with VH_RESET_STATICS.
 */
#include "content/Plot2Scence.h"
#include "platform/StaticReset.h"

namespace vh {

float Plot2Scence::playerWalkTime = PlotScence::kWalkTime;
VH_RESET_STATICS(Plot2Scence::playerWalkTime);

} // namespace vh
