#pragma once
#include "platform/Collider.h"

namespace vh {

class BoxCollider final : public Collider {
    VH_COMPONENT(BoxCollider)
public:
    // Full size in local units; the world box is this times the lossy scale.
    Vector3 size{1, 1, 1};

protected:
    void describe(physics::LocalShape& shape) const override;
};

} // namespace vh
