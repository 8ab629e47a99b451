/*
 * Gives this chapter a countdown separate from the other chapters' countdowns.
 */
#include "content/Plot2Scence.h"

namespace vh {

float Plot2Scence::playerWalkTime = PlotScence::kWalkTime;

} // namespace vh
