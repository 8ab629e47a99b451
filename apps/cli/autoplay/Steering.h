#pragma once
// Walking on the open, flat chapter ground: the stick that heads the hero straight at a point, the
// way round the boxes of areas to keep out of, and the points the bot circles through while it waits
// for an area to wake up. Pure geometry in the ground plane (x, z).
#include "platform/Bounds.h"
#include "platform/Math.h"

#include <vector>

namespace vh::autoplay {

struct Steer {
    Vector2 stick{0, 0}; // left joystick: x is world x, y is world z
    float distance = 0;  // horizontal distance left
    bool arrived = false;
};

// Full stick toward `to` until within `arriveRadius`; the last stretch slows down so the hero stops
// on the point instead of overshooting it each frame.
Steer steerToward(Vector3 from, Vector3 to, float arriveRadius, float slowRadius = 1.5f);

// Where to walk next from `from` on the way to `to` without entering any of `boxes` grown by
// `clearance`: `to` itself when the straight way is clear, else a corner of the first box in the way,
// the one that makes the shorter way round. A box that holds `from` or `to` is no obstacle (the hero
// has to get out of it, or into it); near a box the hero already stands within the clearance, it
// keeps only the room that is left.
Vector3 detour(Vector3 from, Vector3 to, const std::vector<Bounds>& boxes, float clearance);

// The nearest point just outside `box` (by `margin`), leaning toward `toward`: the way out of an area.
Vector3 wayOut(Vector3 from, const Bounds& box, Vector3 toward, float margin);

// The k-th point of a slow walk round a circle about `centre` (8 points a turn).
Vector3 circlePoint(Vector3 centre, float radius, int k);

} // namespace vh::autoplay
