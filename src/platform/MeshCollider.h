#pragma once
#include "platform/Collider.h"

namespace vh {

// A mesh's collider, approximated by the mesh's local bounds as a box (models carry no triangles
// here). `center` shifts the box further, as for the other colliders.
class MeshCollider final : public Collider {
    VH_COMPONENT(MeshCollider)
public:
    Vector3 meshCenter{0, 0, 0};
    Vector3 meshSize{1, 1, 1};

protected:
    void describe(physics::LocalShape& shape) const override;
};

} // namespace vh
