/*
 * Steers the ball toward a point fixed at start until a particle collision or the time limit ends
 * it. isTouched lets only one collision set off the explosion and the optional flames.
 */
#include "effects/FireBallScript.h"

#include "effects/CommonParticleUtil.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace vh {

void FireBallScript::start() {
    // Without a caster tmpPosition keeps the value it already has, which is the origin unless it
    // was set from outside.
    if (!redDragon) return;
    if (GameObject* t = target.get()) tmpPosition = t->transform().position();
}

void FireBallScript::update() {
    float dt = Time::deltaTime();
    fireBallExpiredTime -= dt;
    if (fireBallExpiredTime <= 0) Object::destroy(&gameObject());
    transform().lookAt(tmpPosition);
    transform().rotate(Vec3::up, 45);
    Vector3 position = transform().position();
    // With dt at 0.02 the step is 6 % of the remaining gap, so the ball slows as it nears.
    Vector3 next = position + (tmpPosition - position) * dt * kClosingRate;
    if (Rigidbody* body = getComponent<Rigidbody>())
        body->movePosition(next);
    else
        transform().setPosition(next);
}

void FireBallScript::onParticleCollision(GameObject& other) {
    if (isTouched) return;
    if (other.name().starts_with("InvisibleWall")) return;
    Transform* caster = redDragon.get();
    // The caster is recognised by name, so objects that share its name are ignored too.
    if (caster && other.name() == caster->gameObject().name()) return;
    isTouched = true;
    CommonParticleUtil::produceBigExplosionParticle(caster, &transform(), enemyId, 4);
    if (withFireWall) CommonParticleUtil::produceFlameParticle(caster, &transform(), enemyId, 20);
    Object::destroy(&gameObject());
}

} // namespace vh
