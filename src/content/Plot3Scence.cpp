/*
 * Holds this chapter's countdown, which outlives any single scene object.
 */
#include "content/Plot3Scence.h"

namespace vh {

float Plot3Scence::playerWalkTime = PlotScence::kWalkTime;

} // namespace vh
