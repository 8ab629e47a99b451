#include "platform/Math.h"

#include <algorithm>
#include <fmt/format.h>

namespace vh {

namespace {
constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;
} // namespace

float normalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f; // fmod of a tiny negative can round to exactly 360
    return a;
}

namespace Vec3 {
float magnitude(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float sqrMagnitude(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
Vector3 normalized(Vector3 v) {
    float m = magnitude(v);
    if (m > 1e-5f) return v / m;
    return zero;
}
float distance(Vector3 a, Vector3 b) { return magnitude(a - b); }
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float sq = sqrMagnitude(d);
    // Equal points would divide by zero below. A negative maxDelta skips the landing test, since
    // its square would look like reach, and moves away from the target.
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    float m = std::sqrt(sq);
    return current + d / m * maxDelta;
}
float sqrHorizontalDistance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}
std::string toString(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
} // namespace Vec3

namespace Quat {
Quaternion angleAxis(float degrees, Vector3 axis) {
    Vector3 n = Vec3::normalized(axis);
    if (n == Vec3::zero) return identity;
    // glm::angleAxis, with its half-angle sine and cosine through Trig.
    const float half = degrees * kDeg2Rad * 0.5f;
    return Quaternion(Trig::cos(half), n * Trig::sin(half));
}

Quaternion euler(Vector3 d) {
    // Applied to a vector: z first, then x, then y, so the product is y * x * z.
    return angleAxis(d.y, Vec3::up) * angleAxis(d.x, Vec3::right) * angleAxis(d.z, Vec3::forward);
}

Vector3 eulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rotation matrix entries of R = Ry * Rx * Rz (row, column).
    float m12 = 2 * (y * z - w * x);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.9999995f) {
        ex = Trig::asin(sx);
        float m02 = 2 * (x * z + w * y);
        float m22 = 1 - 2 * (x * x + y * y);
        float m10 = 2 * (x * y + w * z);
        float m11 = 1 - 2 * (x * x + z * z);
        ey = Trig::atan2(m02, m22);
        ez = Trig::atan2(m10, m11);
    } else {
        // Gimbal lock: roll folds into yaw.
        ex = sx > 0 ? 1.5707963267948966f : -1.5707963267948966f;
        float m20 = 2 * (x * z - w * y);
        float m00 = 1 - 2 * (y * y + z * z);
        ey = Trig::atan2(-m20, m00);
        ez = 0;
    }
    return {normalizeAngle(ex * kRad2Deg), normalizeAngle(ey * kRad2Deg), normalizeAngle(ez * kRad2Deg)};
}

Quaternion lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Vec3::normalized(forward);
    if (f == Vec3::zero) return identity;
    Vector3 r = glm::cross(up, f);
    if (Vec3::sqrMagnitude(r) < 1e-12f) {
        // Forward parallel to up: pick any right vector perpendicular to forward.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3::right : Vec3::forward, f);
        // For a forward of (0, 1, 0) the two products give right (1, 0, 0), and up becomes (0, 0,
        // -1).
        r = glm::cross(f, r);
    }
    r = Vec3::normalized(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : Trig::acos(d) * 2.0f * kRad2Deg;
}

// Keeps the sign, unlike angle(): q and -q don't compare equal here.
bool approximately(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b) > 0.999999f; }
} // namespace Quat

bool operator==(const Color& x, const Color& y) {
    // A single channel may differ by just under 1e-5.
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

} // namespace vh
