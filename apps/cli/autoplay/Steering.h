#pragma once
// Walking on the open, flat chapter ground: the stick that heads the hero straight at a point, and
// the points the bot circles through while it waits for an area to wake up.
#include "platform/Math.h"

namespace vh::autoplay {

struct Steer {
    Vector2 stick{0, 0}; // left joystick: x is world x, y is world z
    float distance = 0;  // horizontal distance left
    bool arrived = false;
};

// Full stick toward `to` until within `arriveRadius`; the last stretch slows down so the hero stops
// on the point instead of overshooting it each frame.
Steer steerToward(Vector3 from, Vector3 to, float arriveRadius, float slowRadius = 1.5f);

// The k-th point of a slow walk round a circle about `centre` (8 points a turn).
Vector3 circlePoint(Vector3 centre, float radius, int k);

} // namespace vh::autoplay
