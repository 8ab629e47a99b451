#include "effects/FallingBallExplosion.h"

#include "effects/CommonParticleUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/Stuning.h"

namespace vh {

namespace {
// The hero and the guard themselves: the hero's sword and shield colliders and the hero's spells carry
// names that start alike, and touch the same triggers.
bool isHeroOrGuard(const std::string& name) {
    return name == "Player" || name.starts_with("PlayerGuard_");
}
} // namespace

void FallingBallExplosion::update() {
    transform().setPosition(transform().position() + Vec3::down * kFallSpeed * Time::deltaTime());
}

void FallingBallExplosion::onParticleCollision(GameObject& other) {
    if (isTouched) return;
    if (Transform* carrier = fromTr.get(); carrier && other.transform().isChildOf(*carrier)) return;
    isTouched = true;
    explode();
}

void FallingBallExplosion::onTriggerEnter(Collider& other) {
    if (isTouched) return;
    GameObject& touched = other.gameObject();
    if (!isHeroOrGuard(touched.name())) return;
    isTouched = true;
    touched.addComponent<Stuning>()->stunning_time = kStunningTime;
    BattleCache::magicalHurt(enemyId, 1, 2, 1);
    explode();
}

void FallingBallExplosion::explode() {
    CommonParticleUtil::produceBigExplosionParticle(transform().parent(), &transform(), enemyId, 2);
    Object::destroy(&gameObject());
}

} // namespace vh
