#pragma once
// Whether two world shapes touch, for trigger pairs and particle contacts: a yes/no answer is all
// they need, so it is found directly instead of through contact manifolds. Boxes use the separating
// axis test (three face axes of each box and the nine edge cross products), spheres their closest
// points. Shapes closer than `tolerance` count as touching; two boxes take `boxTolerance`.
#include "platform/internal/PhysicsShape.h"

#include <glm/mat3x3.hpp>

#include <cmath>

namespace vh::physics {

// A world shape in the form the test reads: centre, unit axes (box), half extents or radius.
struct Solid {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};
    glm::mat3 axes{1.0f}; // columns: the box's local x, y, z in world space
    Vector3 halfExtents{0, 0, 0};
    float radius = 0;
};

inline Solid toSolid(const WorldShape& w) {
    Solid s;
    s.kind = w.kind;
    s.center = w.center;
    s.axes = glm::mat3_cast(w.rotation);
    s.halfExtents = w.halfExtents;
    s.radius = w.radius;
    return s;
}

namespace detail {

inline bool boxesTouch(const Solid& a, const Solid& b, float tolerance) {
    // b's axes in a's frame, and the centre offset in a's frame.
    const Vector3 d = b.center - a.center;
    float r[3][3], absR[3][3];
    Vector3 t;
    for (int i = 0; i < 3; ++i) {
        t[i] = glm::dot(d, a.axes[i]);
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]);
        }
    }
    const Vector3& ha = a.halfExtents;
    const Vector3& hb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        float rb = hb.x * absR[i][0] + hb.y * absR[i][1] + hb.z * absR[i][2];
        if (std::fabs(t[i]) - (ha[i] + rb) > tolerance) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha.x * absR[0][j] + ha.y * absR[1][j] + ha.z * absR[2][j];
        float tj = t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j];
        if (std::fabs(tj) - (ra + hb[j]) > tolerance) return false;
    }
    // Edge axes a_i x b_j; near-parallel edges give no axis the face tests have not covered.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float length = std::sqrt(std::max(0.0f, 1.0f - r[i][j] * r[i][j]));
            if (length < 1e-5f) continue;
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if ((std::fabs(tl) - (ra + rb)) / length > tolerance) return false;
        }
    }
    return true;
}

inline bool sphereBoxTouch(const Solid& sphere, const Solid& box, float tolerance) {
    const Vector3 d = sphere.center - box.center;
    float outside = 0;
    for (int i = 0; i < 3; ++i) {
        float excess = std::fabs(glm::dot(d, box.axes[i])) - box.halfExtents[i];
        if (excess > 0) outside += excess * excess;
    }
    const float reach = sphere.radius + tolerance;
    return outside <= reach * reach;
}

} // namespace detail

inline bool touches(const Solid& a, const Solid& b, float tolerance, float boxTolerance) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return detail::boxesTouch(a, b, boxTolerance);
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        const float reach = a.radius + b.radius + tolerance;
        const Vector3 d = a.center - b.center;
        return glm::dot(d, d) <= reach * reach;
    }
    return a.kind == ShapeKind::Sphere ? detail::sphereBoxTouch(a, b, tolerance)
                                       : detail::sphereBoxTouch(b, a, tolerance);
}

} // namespace vh::physics
