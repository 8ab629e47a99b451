#pragma once
// The colour of an item's star grade, for item names on the ground and in floating texts.
#include "platform/Math.h"

#include <cstdint>

namespace vh {

class Star2ColorUtil {
public:
    static Color convert(int32_t level);
};

} // namespace vh
