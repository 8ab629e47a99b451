#pragma once
// The fill rule of every bar: hit points, energy, cooldowns and experience.
#include <cstdint>

namespace vh {

class Transform;

class HPMPLineUtil {
public:
    // 0 when either value is not above 0, 1 when `now` exceeds `limit`, else now / limit.
    static float drawLineFactor(float now, float limit);
    // Sets the horizontal scale of the bar to the fill and keeps the other two.
    static void drawLine(Transform* rtf, float now, float limit);
    // Sets the vertical scale of the bar to the fill and keeps the other two.
    static void drawLineVertical(Transform* rtf, float now, float limit);
};

} // namespace vh
