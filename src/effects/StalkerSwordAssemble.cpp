/*
 * Refills by reactivating hidden objects: a charge counts as thrown while its object below this
 * node is inactive.
 */
#include "effects/StalkerSwordAssemble.h"

#include "effects/StalkerFireInHole.h"
#include "platform/Time.h"

namespace vh {

namespace {
// The last thrown charge below `node`, in hierarchy order.
void lastInactiveCharge(Transform& node, Transform*& found) {
    for (Transform* child : node.children()) {
        if (!child->gameObject().activeSelf() &&
            child->gameObject().name().starts_with(StalkerSwordAssemble::kChargePrefix))
            found = child;
        // Each later match overwrites found, and a child's descendants are visited after the child
        // itself.
        lastInactiveCharge(*child, found);
    }
}
} // namespace

void StalkerSwordAssemble::update() {
    Transform* hero = transform().parent();
    // Returning before the countdown freezes cd, which resumes where it stopped.
    if (hero && hero->gameObject().getComponent<StalkerFireInHole>()) return;
    cd -= Time::deltaTime();
    if (cd > 0) return;
    // Restarts even when nothing is missing, so a newly thrown charge may return sooner than 1.5
    // s.
    cd = kRefillSeconds;
    Transform* charge = nullptr;
    lastInactiveCharge(transform(), charge);
    if (charge) charge->gameObject().setActive(true);
}

} // namespace vh
