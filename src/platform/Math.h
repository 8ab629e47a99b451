#pragma once
// Vector, quaternion and colour helpers with the conventions of the game's engine: left-handed, y up,
// +z forward, angles in degrees, Euler angles applied z first, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace vh {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};

// Unit vector, or zero for vectors shorter than 1e-5 (never NaN).
Vector3 normalized(Vector3 v);
float magnitude(Vector3 v);
float sqrMagnitude(Vector3 v);
float distance(Vector3 a, Vector3 b);
// Moves `current` toward `target` by at most `maxDelta`, landing exactly on it when closer.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
// Squared distance in the horizontal plane, heights ignored.
float sqrHorizontalDistance(Vector3 a, Vector3 b);
std::string toString(Vector3 v);
} // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0}; // glm order: w, x, y, z
// Rotation of `degrees` about `axis` (normalised here).
Quaternion angleAxis(float degrees, Vector3 axis);
// Euler angles in degrees: z, then x, then y.
Quaternion euler(Vector3 degrees);
inline Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
// Euler angles of a rotation, each normalised to [0, 360).
Vector3 eulerAngles(const Quaternion& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity.
Quaternion lookRotation(Vector3 forward, Vector3 up = Vec3::up);
// Angle in degrees between two rotations.
float angle(const Quaternion& a, const Quaternion& b);
// The engine's rotation equality: a dot product above 0.999999 counts as equal.
bool approximately(const Quaternion& a, const Quaternion& b);
inline Quaternion fromXYZW(float x, float y, float z, float w) { return Quaternion{w, x, y, z}; }
} // namespace Quat

// Single-precision trigonometry of the simulation. Every float sine, cosine, tangent and inverse of
// the game goes through these: each computes in double and rounds once to float, so the C libraries
// of every platform (glibc, the browser build's libc) give the same bits, where their own float
// versions differ in the last place. Angles in radians, as in <cmath>.
namespace Trig {
inline float sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
inline float cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
inline float tan(float x) { return static_cast<float>(std::tan(static_cast<double>(x))); }
inline float asin(float x) { return static_cast<float>(std::asin(static_cast<double>(x))); }
inline float acos(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }
inline float atan(float x) { return static_cast<float>(std::atan(static_cast<double>(x))); }
inline float atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
} // namespace Trig

// Normalises an angle in degrees to [0, 360).
float normalizeAngle(float degrees);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Colour from 0..255 channels, alpha 1 unless given.
    static Color rgb255(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
    // The engine's colour equality: squared channel difference below 9.9999994e-11.
    friend bool operator==(const Color& x, const Color& y);
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace vh
