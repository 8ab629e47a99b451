#pragma once
// An invisible wall at the edge of the playable ground: the hero touching it loses its velocity.
#include "platform/GameObject.h"

namespace vh {

class InvisiableWallCollider final : public Behaviour {
    VH_COMPONENT(InvisiableWallCollider)
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vh
