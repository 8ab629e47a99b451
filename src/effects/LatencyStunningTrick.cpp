/*
 * Works in two phases that share one trigger callback: the first enemy contact lights the fuse,
 * and contacts after update has set stunningTime hand out the stun.
 */
#include "effects/LatencyStunningTrick.h"

#include "effects/CommonParticleUtil.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/Stuning.h"

namespace vh {

void LatencyStunningTrick::start() {
    originalPosition = transform().position();
}

void LatencyStunningTrick::onTriggerEnter(Collider& other) {
    GameObject& enemy = other.gameObject();
    if (!EnemyNameUtil::isEnemy(enemy.name())) return;
    if (!isLaunch) {
        isLaunch = true;
        return;
    }
    // stunningTime stays 0 until the fuse runs out, so earlier contacts end here; later the list
    // stops a second stun by name.
    if (stunningTime == 0 || stunningTargetList.contains(enemy.name())) return;
    stunningTargetList.add(enemy.name(), 1);
    enemy.addComponent<Stuning>()->stunning_time = stunningTime;
}

void LatencyStunningTrick::onTriggerStay(Collider& other) {
    // An enemy already inside when the fuse runs out sends no new enter, so it is stunned through
    // this call.
    onTriggerEnter(other);
}

void LatencyStunningTrick::update() {
    if (!isLaunch || latencyTime == kSpent) return;
    latencyTime -= Time::deltaTime();
    if (latencyTime > 0) return;
    // Gift level 2 gives 0.7 s; level 0 gives 0, which stuns nobody.
    stunningTime = kStunPerLevel * static_cast<float>(giftLv);
    latencyTime = kSpent;
    CommonParticleUtil::produceMagicExplosionParticle(fromTr.get(), originalPosition, 2);
    Transform* sword = transform().parent();
    Object::destroy(sword ? &sword->gameObject() : &gameObject(), 0.5f);
}

} // namespace vh
