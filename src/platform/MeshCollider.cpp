/*
 * Describes a mesh collider to physics as a box with meshCenter and meshSize.
 */
#include "platform/MeshCollider.h"

#include "platform/internal/PhysicsShape.h"

namespace vh {

void MeshCollider::describe(physics::LocalShape& shape) const {
    shape.kind = physics::ShapeKind::Box;
    shape.center = meshCenter;
    shape.size = meshSize;
}

} // namespace vh
