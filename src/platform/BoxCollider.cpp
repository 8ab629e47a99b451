/*
 * Describes the box by its unscaled size, centred on zero because Collider adds the offset.
 */
#include "platform/BoxCollider.h"

#include "platform/internal/PhysicsShape.h"

namespace vh {

void BoxCollider::describe(physics::LocalShape& shape) const {
    shape.kind = physics::ShapeKind::Box;
    shape.center = Vector3(0);
    shape.size = size;
}

} // namespace vh
