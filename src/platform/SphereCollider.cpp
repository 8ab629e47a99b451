/*
 * Gives physics a sphere of the component's current radius, centred on the local origin.
 */
#include "platform/SphereCollider.h"

#include "platform/internal/PhysicsShape.h"

namespace vh {

void SphereCollider::describe(physics::LocalShape& shape) const {
    shape.kind = physics::ShapeKind::Sphere;
    shape.center = Vector3(0);
    shape.radius = radius;
}

} // namespace vh
