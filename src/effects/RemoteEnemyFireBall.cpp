#include "effects/RemoteEnemyFireBall.h"

#include "platform/Time.h"

namespace vh {

void RemoteEnemyFireBall::start() { fromOriginal.start(gameObject(), fromTr.get()); }

void RemoteEnemyFireBall::update() { fromOriginal.move(transform(), Vec3::forward, speed); }

void RemoteEnemyFireBall::onParticleCollision(GameObject& other) {
    if (other.name().starts_with("Player")) Object::destroy(&gameObject(), 0.5f);
}

void RemoteEnemyFireBall::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
