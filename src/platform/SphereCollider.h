#pragma once
#include "platform/Collider.h"

namespace vh {

class SphereCollider final : public Collider {
    VH_COMPONENT(SphereCollider)
public:
    // In local units; the world radius takes the largest axis of the lossy scale.
    float radius = 0.5f;

protected:
    void describe(physics::LocalShape& shape) const override;
};

} // namespace vh
