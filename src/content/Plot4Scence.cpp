/*
 * Sets this chapter's countdown to its full length at program start.
 */
#include "content/Plot4Scence.h"

namespace vh {

float Plot4Scence::playerWalkTime = PlotScence::kWalkTime;

} // namespace vh
