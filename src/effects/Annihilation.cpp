/*
 * Flies through a CastFrameFlight whose anchor is made in start and released in onDestroy, and
 * ends at the first enemy contact.
 */
#include "effects/Annihilation.h"

#include "effects/CommonParticleUtil.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "state/BattleCache.h"

namespace vh {

void Annihilation::start() {
    fromOriginal.start(gameObject(), fromTr.get());
}

void Annihilation::update() {
    fromOriginal.move(transform(), Vec3::forward, speed);
}

void Annihilation::onTriggerEnter(Collider& other) {
    GameObject& enemy = other.gameObject();
    if (!EnemyNameUtil::isEnemy(enemy.name())) return;
    // isTouched limits explosion and refund to one enemy if several contacts arrive. A bolt
    // without isFinal gives neither, yet still ends below.
    if (!isTouched && isFinal) {
        isTouched = true;
        CommonParticleUtil::produceMagicExplosionParticle(fromTr.get(), &enemy.transform(), 2);
        BattleCache::magicRecovery(1, kEnergyRefund);
    }
    Object::destroy(&gameObject());
}

void Annihilation::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
