/*
 * Maps a star grade to a fixed colour: grades 2 to 6 have their own, and any other, 1 included,
 * comes out white.
 */
#include "items/Star2ColorUtil.h"

namespace vh {

Color Star2ColorUtil::convert(int32_t level) {
    switch (level) {
    case 2:
        return Color::rgb255(6, 121, 11);
    case 3:
        return Color::rgb255(9, 53, 193);
    case 4:
        return Color::rgb255(196, 14, 229);
    case 5:
        return Color::rgb255(248, 2, 75);
    case 6:
        return Color::rgb255(215, 67, 18);
    default:
        return Color::rgb255(255, 255, 255);
    }
}

} // namespace vh
