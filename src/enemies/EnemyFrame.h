#pragma once
// The frame the three ordinary fighters share (melee enemy, ranged enemy, commander): record lookup,
// target choice every second, chase, the six-step attack cycle, flinch and death. Each behaviour's
// .cpp instantiates it with its own differences; the fields are the behaviour's own, by name.
#include "effects/CheckTargetUtil.h"
#include "enemies/EnemyCommon.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/DeBuffCheck.h"

namespace vh::enemy_frame {

// Step 1 of the cycle is a basic attack, 2 a claw attack, 5 a flame attack; it runs 1 to 6.
inline const std::string& attackForStep(float step) {
    if (step == 2) return EnemyCommon::kClawAttack;
    if (step == 5) return EnemyCommon::kFlameAttack;
    return EnemyCommon::kBasicAttack;
}

// When created: own controller, reach, record, timers, label width and bar images. False when the
// record is missing (the object then removes itself).
template <class AI> bool start(AI& ai, bool reachFromColliders, float meshFactor = 0.9f) {
    ai.animator = ai.gameObject().template getComponent<Animator>();
    if (reachFromColliders)
        ai.range = EnemyCommon::reachFromHitColliders(ai.gameObject(), 3, meshFactor, ai.range);
    const HeroBaseVO* record = BattleCache::enemiesDic.find(ai.enemyId);
    if (!record) {
        EnemyCommon::missingRecord(ai.gameObject(), "enemy", ai.enemyId);
        return false;
    }
    ai.attackCooldown = ai.resetAttackCD = record->phsicalAttackInterval;
    ai.speed = record->speed;
    ai.width = EnemyCommon::labelWidth(record->name);
    EnemyCommon::loadHealthBarImages(ai.textureHP, ai.textureHPFrame);
    return true;
}

template <class AI> EnemyCommon::HitTarget hitTarget(AI& ai, bool stepsBack) {
    EnemyCommon::HitTarget t;
    t.self = &ai.gameObject();
    t.enemyId = ai.enemyId;
    t.animator = ai.animator.get();
    t.hitedStunnedTime = &ai.hitedStunnedTime;
    t.stepsBack = stepsBack;
    t.stepBackTarget = ai.target.get();
    return t;
}

// One frame. `onDeath` pays the rewards (once); `onAttack(state)` runs after an attack state starts.
// `removal` is the behaviour's own flag that the delayed removal has been asked for.
template <class AI, class OnDeath, class OnAttack>
void update(AI& ai, bool& removal, OnDeath&& onDeath, OnAttack&& onAttack) {
    HeroBaseVO* record = BattleCache::enemiesDic.find(ai.enemyId);
    if (!record) return;
    const Ref<Animator>* registered = BattleCache::enemiesAnimator.find(ai.enemyId);
    if (!registered || !*registered) return;
    Animator* animator = ai.animator.get();
    if (!animator) return;
    Transform& self = ai.transform();
    const AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);

    if (record->valueHP <= 0) {
        EnemyCommon::setWalk(*animator, false);
        if (state.name != EnemyCommon::kDie || state.normalizedTime <= 1) {
            animator->setBool(EnemyCommon::kDieParam, true);
            return;
        }
        if (!ai.isExped) {
            ai.isExped = true;
            EnemyCommon::disableOwnBox(ai.gameObject());
            onDeath(*record);
        }
        if (!removal) {
            removal = true;
            Object::destroy(&ai.gameObject(), 2);
        }
        return;
    }

    // A stunned fighter stands: no retarget, no turn, no countdown; hits still land.
    if (DeBuffCheck::stunningCheck(&self)) return;

    const float dt = Time::deltaTime();
    ai.checkTargetCD -= dt;
    if (ai.checkTargetCD <= 0 || !ai.target) {
        ai.checkTargetCD = 1;
        ai.target = CheckTargetUtil::checkTarget(&self);
    }
    if (ai.resetAttackCD != record->phsicalAttackInterval) ai.resetAttackCD = record->phsicalAttackInterval;
    if (ai.speed != record->speed) ai.speed = record->speed;

    Transform* target = ai.target.get();
    if (!target) return;
    const Vector3 goal = target->position();
    const bool attacking = EnemyCommon::attacking(state);
    if (!attacking) EnemyCommon::faceYaw(self, goal);

    ai.hitedStunnedTime -= dt;
    if (ai.hitedStunnedTime <= 0) ai.hitedStunnedTime = -1;

    if (EnemyCommon::inReach(self.position(), goal, ai.range)) {
        EnemyCommon::setWalk(*animator, false);
        if (ai.attackLoopNum > 5) ai.attackLoopNum = 0;
        ai.attackCooldown -= dt;
        if (ai.attackCooldown > 0) return;
        ai.attackCooldown = ai.resetAttackCD;
        ai.attackLoopNum += 1;
        const std::string& next = attackForStep(ai.attackLoopNum);
        // A flinching fighter lets its basic attack pass; the step still counts.
        if (&next == &EnemyCommon::kBasicAttack && ai.hitedStunnedTime != -1) return;
        animator->play(next, 0, 0);
        onAttack(next);
        return;
    }
    if (ai.hitedStunnedTime != -1 || attacking) return;
    EnemyCommon::setWalk(*animator, true);
    EnemyCommon::walkToward(self, goal, ai.speed * dt);
}

} // namespace vh::enemy_frame
