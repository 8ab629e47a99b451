#include "Steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

struct Box2 {
    float x0, z0, x1, z1;
    bool holds(float x, float z) const { return x > x0 && x < x1 && z > z0 && z < z1; }
};

float flat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Where the segment a->b enters the box, as a fraction of the way; none when it does not.
bool enters(const Box2& r, Vector3 a, Vector3 b, float& t) {
    float lo = 0, hi = 1;
    const float d[2] = {b.x - a.x, b.z - a.z}, o[2] = {a.x, a.z};
    const float mn[2] = {r.x0, r.z0}, mx[2] = {r.x1, r.z1};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-6f) {
            if (o[i] <= mn[i] || o[i] >= mx[i]) return false;
            continue;
        }
        float t0 = (mn[i] - o[i]) / d[i], t1 = (mx[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo >= hi) return false;
    }
    t = lo;
    return true;
}

// The segment passes through the box's inside (a box shrunk a little, so a way along an edge is
// clear).
bool crosses(const Box2& r, Vector3 a, Vector3 b) {
    const Box2 inner{r.x0 + 0.05f, r.z0 + 0.05f, r.x1 - 0.05f, r.z1 - 0.05f};
    float t;
    return enters(inner, a, b, t);
}

} // namespace

Vector3 detour(Vector3 from, Vector3 to, const std::vector<Bounds>& boxes, float clearance) {
    float firstT = std::numeric_limits<float>::max();
    Box2 first{};
    for (const Bounds& b : boxes) {
        const Box2 real{b.center.x - b.extents.x, b.center.z - b.extents.z, b.center.x + b.extents.x,
                        b.center.z + b.extents.z};
        if (real.holds(from.x, from.z) || real.holds(to.x, to.z)) continue;
        // The clearance left between the hero (or the goal) and the box, whichever is nearer.
        float room = clearance;
        for (Vector3 p : {from, to}) {
            const float gapX = std::max({real.x0 - p.x, p.x - real.x1, 0.0f});
            const float gapZ = std::max({real.z0 - p.z, p.z - real.z1, 0.0f});
            if (gapX < room && gapZ < room) room = std::max(gapX, gapZ) * 0.9f;
        }
        const Box2 grown{real.x0 - room, real.z0 - room, real.x1 + room, real.z1 + room};
        float t;
        if (enters(grown, from, to, t) && crosses(grown, from, to) && t < firstT) firstT = t, first = grown;
    }
    if (firstT == std::numeric_limits<float>::max()) return to;
    const Vector3 corners[4] = {{first.x0, from.y, first.z0},
                                {first.x1, from.y, first.z0},
                                {first.x1, from.y, first.z1},
                                {first.x0, from.y, first.z1}};
    // At a corner already: the way on is planned from there, with that corner passed.
    Vector3 origin = from;
    int at = -1;
    for (int i = 0; i < 4; ++i)
        if (flat(from, corners[i]) < 1.0f) origin = corners[i], at = i;
    if (at >= 0 && !crosses(first, origin, to)) return to;
    float best = std::numeric_limits<float>::max();
    Vector3 pick = to;
    for (int i = 0; i < 4; ++i) {
        const Vector3 c = corners[i];
        if (i == at || crosses(first, origin, c)) continue;
        float cost = flat(origin, c);
        if (!crosses(first, c, to)) {
            cost += flat(c, to);
        } else {
            // Round the next corner on either side.
            const Vector3 n1 = corners[(i + 1) % 4], n2 = corners[(i + 3) % 4];
            cost += std::min(flat(c, n1) + flat(n1, to), flat(c, n2) + flat(n2, to));
        }
        if (cost < best) best = cost, pick = c;
    }
    return pick;
}

Vector3 wayOut(Vector3 from, const Bounds& box, Vector3 toward, float margin) {
    const float x0 = box.center.x - box.extents.x - margin, x1 = box.center.x + box.extents.x + margin;
    const float z0 = box.center.z - box.extents.z - margin, z1 = box.center.z + box.extents.z + margin;
    const Vector3 exits[4] = {{x0, from.y, from.z}, {x1, from.y, from.z}, {from.x, from.y, z0}, {from.x, from.y, z1}};
    Vector3 pick = exits[0];
    float best = std::numeric_limits<float>::max();
    for (const Vector3& e : exits) {
        const float cost = flat(from, e) + 0.5f * flat(e, toward);
        if (cost < best) best = cost, pick = e;
    }
    return pick;
}

} // namespace vh::autoplay
