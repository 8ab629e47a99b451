#pragma once
// The world-space shape of a collider or a particle system's collision box, from its local
// description and its transform. Shared by bounds queries and the collision world so both agree.
#include "platform/Bounds.h"
#include "platform/Transform.h"

namespace vh::physics {

enum class ShapeKind { Box, Sphere };

// A shape in its object's local space, before the transform's scale.
struct LocalShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1}; // box
    float radius = 0.5f;   // sphere
    friend bool operator==(const LocalShape&, const LocalShape&) = default;
};

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 halfExtents{0, 0, 0}; // box
    float radius = 0;             // sphere
};

// Sized by the lossy scale (absolute values, so mirrored objects keep their size) and turned by the
// world rotation; the centre offset goes through the full transform, so it lands where a child
// object at that offset would. A sphere takes the largest scale axis.
inline WorldShape toWorld(const LocalShape& local, const Transform& t) {
    WorldShape w;
    w.kind = local.kind;
    Vector3 absScale = glm::abs(t.lossyScale());
    w.rotation = t.rotation();
    w.center = t.transformPoint(local.center);
    if (local.kind == ShapeKind::Box) {
        w.halfExtents = glm::abs(local.size) * 0.5f * absScale;
    } else {
        w.radius = std::abs(local.radius) * std::max(absScale.x, std::max(absScale.y, absScale.z));
    }
    return w;
}

inline Bounds worldBounds(const WorldShape& w) {
    Bounds b;
    b.center = w.center;
    if (w.kind == ShapeKind::Sphere) {
        b.extents = Vector3(w.radius);
    } else {
        glm::mat3 m = glm::mat3_cast(w.rotation);
        b.extents = glm::abs(m[0]) * w.halfExtents.x + glm::abs(m[1]) * w.halfExtents.y +
                    glm::abs(m[2]) * w.halfExtents.z;
    }
    return b;
}

} // namespace vh::physics
