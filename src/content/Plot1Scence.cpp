/*
 * Starts this chapter's own countdown at the full ten seconds.
 */
#include "content/Plot1Scence.h"

namespace vh {

float Plot1Scence::playerWalkTime = PlotScence::kWalkTime;

} // namespace vh
