#include "content/InvisiableWallCollider.h"

#include "platform/Collider.h"
#include "platform/Rigidbody.h"

namespace vh {

void InvisiableWallCollider::onTriggerEnter(Collider& other) {
    // The hero meets walls through the colliders of its model; the body they belong to is the hero.
    Rigidbody* body = other.attachedRigidbody();
    if (!body || body->gameObject().name() != "Player") return;
    body->velocity = Vec3::zero;
}

} // namespace vh
