/*
 * Flies along the forward axis of an anchor object that start creates from the caster's pose and
 * onDestroy removes, so the caster may turn without steering the bolt.
 */
#include "effects/RemoteEnemyFireBall.h"

#include "platform/Time.h"

namespace vh {

void RemoteEnemyFireBall::start() {
    Transform* caster = fromTr.get();
    if (!caster) return;
    GameObject* anchor = GameObject::create("orginal_" + gameObject().name());
    anchor->transform().setPositionAndRotation(caster->position(), Quat::euler(caster->eulerAngles()));
    fromOriginal = anchor;
}

void RemoteEnemyFireBall::update() {
    GameObject* anchor = fromOriginal.get();
    if (!anchor) return;
    Vector3 step = anchor->transform().transformDirection(Vec3::forward) * speed * Time::deltaTime();
    transform().setPosition(transform().position() + step);
}

void RemoteEnemyFireBall::onParticleCollision(GameObject& other) {
    // The delay leaves the bolt flying on for half a second after the contact.
    if (other.name().starts_with("Player")) Object::destroy(&gameObject(), 0.5f);
}

void RemoteEnemyFireBall::onDestroy() {
    Object::destroy(fromOriginal);
}

} // namespace vh
