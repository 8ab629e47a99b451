/*
 * Forwards transform lookups to the owner and reports real enable changes to the engine.
 */
#include "platform/Engine.h"

namespace vh {

Transform& Component::transform() const { return owner_->transform(); }

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (hasOwner()) gameObject().engine().behaviourEnabledChanged(*this);
}

} // namespace vh
