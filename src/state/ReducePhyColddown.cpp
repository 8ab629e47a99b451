/*
 * Takes a share of the target's attack interval once at start and stores it as an amount. Both the
 * end of the timer and destruction go through restore, which adds that amount back and destroys
 * the glow.
 */
#include "state/ReducePhyColddown.h"

#include "content/EnemyTextModuleCache.h"
#include "platform/Time.h"
#include "state/HeroBaseVO.h"

#include <string>

namespace vh {

void ReducePhyColddown::start() {
    // A rate of 0 or below shows no glow, but the interval is still adjusted below.
    if (reduce_phy_CD_rate > 0)
        if (const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(kEffectPath)) {
            GameObject* go = Object::instantiate(*tmpl);
            go->transform().setPosition(transform().position() + Vector3{0, 5, 0});
            go->setName("Enemy_ReducePhyCD" + std::to_string(enemyId));
            go->transform().setParent(&transform());
            reducePhyCD = go;
        }
    if (HeroBaseVO* record = target_.bind(enemyId)) {
        reduce_phy_CD_value = DebuffTarget::share(record->phsicalAttackInterval, reduce_phy_CD_rate);
        record->phsicalAttackInterval -= reduce_phy_CD_value;
    }
}

void ReducePhyColddown::update() {
    // This must come before the subtraction: one frame's decrement would move the time off the
    // exact marker value.
    if (reduce_time == kPermanent) return;
    reduce_time -= Time::deltaTime();
    if (reduce_time > 0) return;
    restore();
    Object::destroy(this);
}

void ReducePhyColddown::onDestroy() {
    restore();
}

void ReducePhyColddown::restore() {
    if (HeroBaseVO* record = target_.release()) record->phsicalAttackInterval += reduce_phy_CD_value;
    Object::destroy(reducePhyCD);
}

} // namespace vh
