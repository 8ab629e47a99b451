/*
 * Moves the ball down each frame and settles its first contact through isTouched, which both
 * callbacks test and set so that only one of them acts. A particle contact merely bursts the ball,
 * while an enemy entering the trigger also takes damage and a slow.
 */
#include "effects/IceTouchExplosion.h"

#include "content/PlayerSelectController.h"
#include "effects/CommonParticleUtil.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/AddMagicalDamage.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"
#include "state/ReduceSpeed.h"

namespace vh {

void IceTouchExplosion::update() {
    transform().setPosition(transform().position() + Vec3::down * (kFallSpeed * Time::deltaTime()));
}

void IceTouchExplosion::onParticleCollision(GameObject& other) {
    if (isTouched) return;
    isTouched = true;
    CommonParticleUtil::produceMagicExplosionParticle(&other.transform(), &transform(), 2);
    Object::destroy(&gameObject());
}

void IceTouchExplosion::onTriggerEnter(Collider& other) {
    GameObject& enemy = other.gameObject();
    if (isTouched || !EnemyNameUtil::isEnemy(enemy.name())) return;
    isTouched = true;
    // isTouched is already true here, so a ball turned away by the marker can neither burst nor
    // hurt another enemy afterwards.
    if (DeBuffCheck::magicalDamageCheck(kMarker, &enemy)) return;
    // The marker goes on before the damage so that the check above can find it when the next ball
    // arrives.
    enemy.addComponent<AddMagicalDamage>()->magicName = kMarker;
    std::optional<int32_t> id = EnemyNameUtil::enemyIdAfterPrefix(enemy.name());
    if (!id) return;
    BuffCheck::magicAttackBuffCheck(PlayerSelectController::player.get(), &enemy, *id, damageFactor);
    CommonParticleUtil::produceMagicExplosionParticle(&enemy.transform(), &transform(), 2);
    auto* slow = enemy.addComponent<ReduceSpeed>();
    slow->enemyId = *id;
    slow->reduce_time = 1.5f;
    slow->reduce_speed_rate = 0.3f;
    Object::destroy(&gameObject());
}

} // namespace vh
