/*
 * Defines chapter 5's own countdown and registers it with VH_RESET_STATICS.
 */
#include "content/Plot5Scence.h"
#include "platform/StaticReset.h"

namespace vh {

float Plot5Scence::playerWalkTime = PlotScence::kWalkTime;
VH_RESET_STATICS(Plot5Scence::playerWalkTime);

} // namespace vh
