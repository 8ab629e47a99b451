/*
 * Registers a body with its engine's physics world on enable and removes it on disable or
 * destruction. Position and rotation live in the transform, with no copy here.
 */
#include "platform/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace vh {

// world_ and slot_ are left at their defaults, so a copy starts unregistered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), velocity(other.velocity), useGravity(other.useGravity),
      isKinematic(other.isKinematic), constraints(other.constraints) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->remove(*this);
}

void Rigidbody::movePosition(Vector3 p) {
    transform().setPosition(p);
}
void Rigidbody::moveRotation(Quaternion q) {
    transform().setRotation(q);
}
Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::onEnable() {
    gameObject().engine().physics().add(*this);
}

void Rigidbody::onDisable() {
    if (world_) world_->remove(*this);
}

} // namespace vh
