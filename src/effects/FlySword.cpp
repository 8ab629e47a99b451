/*
 * Flies by way of fromOriginal and applies its effect to the first enemy it enters: isFinal
 * chooses an explosion, otherwise Stuning and ForcedBack are added to that enemy.
 */
#include "effects/FlySword.h"

#include "effects/CommonParticleUtil.h"
#include "effects/EnemyNameUtil.h"
#include "effects/ForcedBack.h"
#include "platform/Collider.h"
#include "state/Stuning.h"

namespace vh {

void FlySword::start() {
    fromOriginal.start(gameObject(), fromTr.get());
}

void FlySword::update() {
    fromOriginal.move(transform(), offset, speed);
}

void FlySword::onTriggerEnter(Collider& other) {
    GameObject& enemy = other.gameObject();
    if (!EnemyNameUtil::isEnemy(enemy.name())) return;
    // Guards only the effect; a sword that flies through still enters later enemies but neither
    // stuns nor pushes them.
    if (!isTouched) {
        isTouched = true;
        if (isFinal) {
            CommonParticleUtil::produceMagicExplosionParticle(fromTr.get(), &enemy.transform(), 2);
        } else {
            enemy.addComponent<Stuning>()->stunning_time = kWindStunSeconds;
            auto* push = enemy.addComponent<ForcedBack>();
            // Must be in place before the push's start, which uses it as the delay of its removal.
            push->activeTime = kWindStunSeconds;
            push->fromTr = fromTr;
            push->giftLv = gitfLv;
        }
    }
    if (isTouchDestory) Object::destroy(&gameObject());
}

void FlySword::onDestroy() {
    fromOriginal.end();
}

} // namespace vh
