/*
 * Defines the countdown that this chapter's walkTime() hands to PlotScence.
 */
#include "content/Plot5Scence.h"

namespace vh {

float Plot5Scence::playerWalkTime = PlotScence::kWalkTime;

} // namespace vh
