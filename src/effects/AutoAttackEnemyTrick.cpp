#include "effects/AutoAttackEnemyTrick.h"

#include "content/PlayerSelectController.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"

namespace vh {

namespace {
// The hero and the guard themselves: the hero's sword and shield colliders and the hero's spells carry
// names that start alike, and touch the same triggers.
bool isHeroOrGuard(const std::string& name) {
    return name == "Player" || name.starts_with("PlayerGuard_");
}
} // namespace

void AutoAttackEnemyTrick::update() {
    if (expireTime > 0) expireTime -= Time::deltaTime();
    if (expireTime > 0 || expireTime == kDone) return;
    expireTime = kDone;
    Object::destroy(&gameObject());
}

void AutoAttackEnemyTrick::onTriggerStay(Collider& other) {
    const std::string& name = other.gameObject().name();
    if (!isHeroOrGuard(name)) return;
    // The cooldown runs down only while someone stands in reach.
    if (autoAttackCD > 0) {
        autoAttackCD -= Time::deltaTime();
        return;
    }
    autoAttackCD = kStrikeCooldown;
    if (Animator* ani = illusionAni.get()) ani->play("Basic Attack");
    // The blow is the commander's: it needs the commander still in the fight.
    Ref<Animator>* commander = BattleCache::enemiesAnimator.find(enemyId);
    if (name.starts_with("PlayerGuard_")) {
        std::vector<std::string_view> fields = StringUtil::split(name, '_');
        if (fields.size() < 3) return;
        std::optional<int32_t> key = StringUtil::parseInt(fields.back());
        if (!key || !commander || !*commander) return;
        Ref<Animator>* guard = BattleCache::guardAnimator.find(*key);
        if (!guard || !*guard) return;
        BuffCheck::totalBuffCheck(&(*commander)->transform(), &(*guard)->gameObject(), enemyId, *key);
        return;
    }
    Transform* hero = PlayerSelectController::player.get();
    if (!hero || BuffCheck::protectSheildCheck(hero)) return;
    if (!commander || !*commander) return;
    BuffCheck::totalBuffCheck(&(*commander)->transform(), &hero->gameObject(), enemyId, 1);
}

} // namespace vh
