#include "Steering.h"

#include <cmath>

namespace vh::autoplay {

Steer steerToward(Vector3 from, Vector3 to, float arriveRadius, float slowRadius) {
    Steer s;
    const float dx = to.x - from.x, dz = to.z - from.z;
    s.distance = std::sqrt(dx * dx + dz * dz);
    if (s.distance <= arriveRadius) {
        s.arrived = true;
        return s;
    }
    // Keep at least a third of full speed so the hero never crawls.
    float scale = s.distance < slowRadius ? std::fmax(s.distance / slowRadius, 0.34f) : 1.0f;
    s.stick = {dx / s.distance * scale, dz / s.distance * scale};
    return s;
}

Vector3 circlePoint(Vector3 centre, float radius, int k) {
    const float a = static_cast<float>(k % 8) * 0.785398163f;
    return {centre.x + radius * Trig::sin(a), centre.y, centre.z + radius * Trig::cos(a)};
}

} // namespace vh::autoplay
