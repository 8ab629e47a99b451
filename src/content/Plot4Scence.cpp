/*
 * Defines chapter 4's own countdown and registers it with VH_RESET_STATICS.
 */
#include "content/Plot4Scence.h"
#include "platform/StaticReset.h"

namespace vh {

float Plot4Scence::playerWalkTime = PlotScence::kWalkTime;
VH_RESET_STATICS(Plot4Scence::playerWalkTime);

} // namespace vh
