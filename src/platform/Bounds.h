#pragma once
// An axis-aligned box in world space: what a collider covers.
#include "platform/Math.h"

namespace vh {

struct Bounds {
    Vector3 center{0, 0, 0};
    // Half the size on each axis.
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

} // namespace vh
