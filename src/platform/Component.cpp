/*
 * Resolves a component's transform and activity through its owning object and reports enable
 * switches to the engine.
 */
#include "platform/Engine.h"

namespace vh {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return owner_ && !destroyed_ && owner_->activeInHierarchy() && enabledSelf();
}

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // An unattached behaviour just stores the flag, as it has no object to reach an engine
    // through.
    if (hasOwner()) gameObject().engine().behaviourEnabledChanged(*this);
}

} // namespace vh
