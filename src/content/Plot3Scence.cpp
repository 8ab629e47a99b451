/*
 * Defines chapter 3's own countdown and registers it with VH_RESET_STATICS.
 */
#include "content/Plot3Scence.h"
#include "platform/StaticReset.h"

namespace vh {

float Plot3Scence::playerWalkTime = PlotScence::kWalkTime;
VH_RESET_STATICS(Plot3Scence::playerWalkTime);

} // namespace vh
