#pragma once
// A rigid body: marks its object (and the colliders below it) as a moving body for contact reports,
// and moves by its velocity each physics step.
//
// There is no collision response: bodies pass through every collider and only hear about it through
// the trigger callbacks. Gravity therefore pulls a body down for ever unless it is switched off, the
// body is kinematic, its y position is frozen, or game code places it each frame.
#include "platform/Component.h"

namespace vh {

class PhysicsWorld;

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// True when every flag of `flags` is set in `set`.
constexpr bool hasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) == flags;
}

class Rigidbody final : public Component {
    VH_COMPONENT(Rigidbody)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // World units per second.
    Vector3 velocity{0, 0, 0};
    // Adds -9.81 units per second squared on y to the velocity of a non-kinematic body.
    bool useGravity = true;
    // A kinematic body ignores velocity and gravity; it moves only when told to.
    bool isKinematic = false;
    // Frozen position axes keep their coordinate and lose their velocity during integration. There
    // is no angular motion, so frozen rotations have nothing to stop.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Moves the object there at once, constraints notwithstanding: game code that moves a body by
    // frame-time steps from `update` gets the whole distance in that frame.
    void movePosition(Vector3 position);
    void moveRotation(Quaternion rotation);
    Vector3 position() const;
    Quaternion rotation() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr; // set while registered
    int32_t slot_ = -1;
};

} // namespace vh
