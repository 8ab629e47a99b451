/*
 * Counts an illusion down to its removal and lets it strike enemies in contact. fixedUpdate
 * empties metThisStep_ and the contact calls fill it again, so one enemy cannot drain the cooldown
 * twice in a step.
 */
#include "effects/AutoAttackTrick.h"

#include "content/PlayerSelectController.h"
#include "effects/EnemyNameUtil.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/BuffCheck.h"

#include <algorithm>

namespace vh {

void AutoAttackTrick::update() {
    if (expireTime > 0) expireTime -= Time::deltaTime();
    // expireTime must be set before the first update, as its default of 0 ends the illusion at
    // once.
    if (expireTime > 0 || expireTime == kDone) return;
    expireTime = kDone;
    Object::destroy(&gameObject());
}

void AutoAttackTrick::fixedUpdate() {
    metThisStep_.clear();
}

void AutoAttackTrick::onTriggerStay(Collider& other) {
    GameObject& enemy = other.gameObject();
    if (!EnemyNameUtil::isEnemy(enemy.name())) return;
    // Living enemies' names are unique (they end in the enemy's id).
    if (std::find(metThisStep_.begin(), metThisStep_.end(), enemy.name()) != metThisStep_.end()) return;
    metThisStep_.push_back(enemy.name());
    // The cooldown runs down only while an enemy touches the illusion.
    if (autoAttackCD > 0) {
        // Two touching enemies drain it twice per step, so 1.8 s is used up in about 0.9 s.
        autoAttackCD -= Time::deltaTime();
        return;
    }
    autoAttackCD = kStrikeCooldown;
    std::optional<int32_t> id = EnemyNameUtil::enemyId(enemy.name());
    if (!id) return;
    if (Animator* ani = illusionAni.get()) ani->play("arthur_attack_01");
    BuffCheck::totalBuffCheck(PlayerSelectController::player.get(), &enemy, *id);
}

} // namespace vh
