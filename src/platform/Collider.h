#pragma once
// Base of the colliders. An enabled collider on an active object is part of the collision world;
// contacts are only reported, never resolved (see PhysicsWorld.h for which pairs report and when).
#include "platform/Bounds.h"
#include "platform/Component.h"

namespace vh {

class PhysicsWorld;
class Rigidbody;
namespace physics {
struct LocalShape;
}

class Collider : public Behaviour {
    VH_ABSTRACT_COMPONENT(Collider)
public:
    Collider();
    // A copy is a new collider: it gets its own place in the contact order and joins the world when
    // its object comes alive.
    Collider(const Collider& other);
    ~Collider() override;

    // A pair of colliders reports only when at least one of them is a trigger. Solid colliders do
    // not block anything either: there is no collision response (see Rigidbody.h).
    bool isTrigger = false;
    // Offset of the shape from the object's origin, in local units.
    Vector3 center{0, 0, 0};
    // Collision layer, 0 to PhysicsWorld::kLayerCount - 1, set by code (production puts enemies on
    // theirs; it is not part of the object's data, so dumps and state hashes do not change). Which
    // layers meet is the world's layer matrix (PhysicsWorld::ignoreLayerCollision); a number outside
    // the range meets every layer.
    int32_t layer = 0;

    // World axis-aligned box around the shape, at the transform's current pose.
    Bounds bounds() const;
    // The rigid body on this object or on its nearest ancestor that has one.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // Contact order: by the object's creation number, then by this number, which grows with every
    // collider made (so colliders of one object follow their attach order).
    uint64_t serial() const { return serial_; }

protected:
    // The shape in local space before scale; `center` is already applied by the caller.
    virtual void describe(physics::LocalShape& shape) const = 0;

private:
    friend class PhysicsWorld;
    void localShape(physics::LocalShape& shape) const;

    uint64_t serial_;
    PhysicsWorld* world_ = nullptr; // set while registered
    void* entry_ = nullptr;         // the world's record of this collider
};

} // namespace vh
