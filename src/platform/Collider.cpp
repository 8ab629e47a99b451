/*
 * Registers a collider with the physics world while it is enabled, and works out its world box on
 * demand from the subclass's describe plus the centre offset.
 */
#include "platform/Collider.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/internal/PhysicsOrder.h"
#include "platform/internal/PhysicsShape.h"

namespace vh {

Collider::Collider() : serial_(physics::nextSerial()) {}

// world_ and entry_ are not copied; they keep their null defaults, so the copy starts
// unregistered.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger(other.isTrigger), center(other.center), layer(other.layer),
      serial_(physics::nextSerial()) {}

Collider::~Collider() {
    // Covers a collider destroyed while still registered, when world_ is still set.
    if (world_) world_->remove(*this);
}

void Collider::localShape(physics::LocalShape& shape) const {
    describe(shape);
    shape.center += center;
}

Bounds Collider::bounds() const {
    physics::LocalShape shape;
    localShape(shape);
    return physics::worldBounds(physics::toWorld(shape, transform()));
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::onEnable() {
    gameObject().engine().physics().add(*this);
}

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

} // namespace vh
