/*
 * Steers a flyer by a separate anchor object that keeps the caster's pose from the moment of the
 * cast.
 */
#include "effects/CastFrameFlight.h"

#include "platform/Time.h"

namespace vh {

void CastFrameFlight::start(const GameObject& self, const Transform* caster) {
    // Releases an earlier anchor first, so starting again does not leave one behind.
    end();
    if (!caster) return;
    GameObject* anchor = GameObject::create("orginal_" + self.name());
    anchor->transform().setPositionAndRotation(caster->position(), caster->rotation());
    anchor_ = anchor;
}

void CastFrameFlight::move(Transform& self, Vector3 direction, float speed) const {
    const GameObject* anchor = anchor_.get();
    if (!anchor) return;
    // At speed 15 and a 0.02 s frame, a unit direction gives a step of 0.3.
    Vector3 step = anchor->transform().transformDirection(direction) * (speed * Time::deltaTime());
    self.setPosition(self.position() + step);
}

void CastFrameFlight::end() {
    if (GameObject* anchor = anchor_.get()) Object::destroy(anchor);
    anchor_.reset();
}

} // namespace vh
