/*
 * Drops volleys of balls at random points above fromTr, one from start and one whenever the
 * launchCD countdown in update runs out. Each ball is a self-contained object: it carries its own
 * trigger box, damage factor and lifetime, so it needs nothing from this component after launch.
 */
#include "effects/IceExplosion.h"

#include "content/EnemyTextModuleCache.h"
#include "effects/IceTouchExplosion.h"
#include "platform/BoxCollider.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace vh {

void IceExplosion::start() {
    launch();
}

void IceExplosion::update() {
    launchCD -= Time::deltaTime();
    if (launchCD > 0) return;
    launchCD = kVolleyInterval;
    launch();
}

void IceExplosion::launch() {
    Transform* from = fromTr.get();
    if (!from) return;
    const GameObject* tmpl =
        EnemyTextModuleCache::getCommonModuleByPath("Prefabs/FireBall/Magic fire pro blue");
    if (!tmpl) return;
    float yaw = from->eulerAngles().y;
    for (int i = 0; i < kBallsPerVolley; ++i) {
        float rx = Random::range(-kSpread, kSpread);
        float rz = Random::range(-kSpread, kSpread);
        GameObject* ball = Object::instantiate(*tmpl, from->position() + Vector3{rx, kDropHeight, rz},
                                               Quat::euler(yaw, 0, yaw));
        auto* box = ball->addComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        ball->setName("Ice_Storm");
        ball->transform().setParent(from->parent());
        ball->addComponent<IceTouchExplosion>()->damageFactor = damageFactor;
        // Bounds a ball that hits nothing: falling 15 units a second from 10 above the caster, it
        // is about 5 below the caster's height when it goes.
        Object::destroy(ball, kBallLifetime);
    }
}

} // namespace vh
