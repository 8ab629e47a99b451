#pragma once
// The frame the four ground bosses share, over their fields of the same names: record and panel,
// death and its rewards, retargeting, facing, the six-step cycle that runs in and out of reach, and
// walking. Each boss adds its pre-steps and its table of cycle steps.
#include "effects/CheckTargetUtil.h"
#include "enemies/BossCommon.h"
#include "enemies/EnemyCommon.h"
#include "items/ItemDropUtil.h"
#include "platform/Collider.h"
#include "platform/Debug.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/DeBuffCheck.h"
#include "state/ExpUtil.h"

#include <string>

namespace vh {

// What one frame of a boss has read so far.
struct BossTurn {
    HeroBaseVO* record = nullptr;
    Animator* animator = nullptr;
    Transform* target = nullptr;
    AnimatorStateInfo state;
    float d2 = 0; // squared horizontal distance to the target
};

namespace bossframe {

// When created: controller, reach, the record's interval and speed, the bar. False when the record is
// missing (the boss then removes itself).
template <class B> bool start(B& b, bool reachFromColliders) {
    b.animator = b.template getComponent<Animator>();
    if (reachFromColliders) b.range = EnemyCommon::reachFromHitColliders(b.gameObject(), 3, 1.5f, b.range);
    HeroBaseVO* record = BossCommon::record(b.enemyId);
    if (!record) {
        Debug::logWarning(b.gameObject().name() + ": no enemy record " + std::to_string(b.enemyId));
        Object::destroy(&b.gameObject(), 2);
        return false;
    }
    b.attackCooldown = b.resetAttackCD = record->phsicalAttackInterval;
    b.speed = record->speed;
    BossCommon::drawBar(b.redHPLine.get(), *record);
    b.preHpValue = record->valueHP;
    return true;
}

// Steps up to death: false when the frame ends here.
template <class B> bool begin(B& b, BossTurn& t, const std::string& missionCode) {
    t.record = BossCommon::record(b.enemyId);
    t.animator = b.animator.get();
    if (!t.record || !t.animator || !BattleCache::existAnimator(b.enemyId)) return false;
    if (b.preHpValue != t.record->valueHP) {
        b.preHpValue = t.record->valueHP;
        BossCommon::drawBar(b.redHPLine.get(), *t.record);
    }
    t.state = t.animator->getCurrentAnimatorStateInfo(0);
    if (t.record->valueHP > 0) return true;
    b.fall_.fallen = true;
    b.fall_.level = t.record->level;

    EnemyCommon::setWalk(*t.animator, false);
    if (!BossCommon::deathPlayed(t.state)) {
        BossCommon::hidePanel(b.redHP.get());
        t.animator->setBool("Die", true);
        return false;
    }
    if (!b.isExped) {
        b.isExped = true;
        EnemyCommon::disableOwnBox(b.gameObject());
        ExpUtil::getExp(t.record->level);
        ItemDropUtil::dropItems(&b.transform(), true);
        BossCommon::completeMission(missionCode);
        Object::destroy(&b.gameObject(), 2);
    }
    return false;
}

// The boss is being removed (the hero left its area, or the scene changed) while its death still
// played: the kill counts all the same. Its drops would go with the area's pivot, so there are none.
template <class B> void removed(B& b, const std::string& missionCode) {
    if (!b.fall_.fallen || b.isExped) return;
    b.isExped = true;
    ExpUtil::getExp(b.fall_.level);
    BossCommon::completeMission(missionCode);
}

// Stun, retarget, facing, panel, flinch timer and cycle reset: false when the frame ends here.
template <class B> bool prepare(B& b, BossTurn& t) {
    if (DeBuffCheck::stunningCheck(&b.transform())) return false;
    b.checkTargetCD -= Time::deltaTime();
    if (b.checkTargetCD <= 0 || !b.target) {
        b.checkTargetCD = 1;
        b.target = CheckTargetUtil::checkTarget(&b.transform());
    }
    if (b.resetAttackCD != t.record->phsicalAttackInterval) b.resetAttackCD = t.record->phsicalAttackInterval;
    if (b.speed != t.record->speed) b.speed = t.record->speed;
    t.target = b.target.get();
    if (!t.target) return false;
    if (!EnemyCommon::attacking(t.state)) EnemyCommon::faceYaw(b.transform(), t.target->position());

    t.d2 = Vec3::sqrHorizontalDistance(t.target->position(), b.transform().position());
    if (t.d2 <= 100) {
        BossCommon::showPanel(b.redHP.get());
        if (Text* name = b.bossName.get(); name && name->text != t.record->name) name->text = t.record->name;
    } else {
        BossCommon::hidePanel(b.redHP.get());
    }
    b.hitedStunnedTime -= Time::deltaTime();
    if (b.hitedStunnedTime <= 0) b.hitedStunnedTime = -1;
    if (b.attackLoopNum > 5) b.attackLoopNum = 0;
    return true;
}

// The cooldown runs in and out of reach; true when a cycle step is due (already counted).
template <class B> bool cycleDue(B& b) {
    b.attackCooldown -= Time::deltaTime();
    if (b.attackCooldown > 0) return false;
    b.attackCooldown = b.resetAttackCD;
    b.attackLoopNum += 1;
    return true;
}

template <class B> int cycleStep(const B& b) {
    return static_cast<int>(b.attackLoopNum);
}

// A basic attack when the target is in reach; false when a flinch ends the frame.
template <class B> bool basicInReach(B& b, BossTurn& t) {
    if (t.d2 > b.range) return true;
    EnemyCommon::setWalk(*t.animator, false);
    if (b.hitedStunnedTime != -1) return false;
    t.animator->play("Basic Attack", 0, 0);
    return true;
}

template <class B> void move(B& b, BossTurn& t) {
    if (t.d2 <= b.range || b.hitedStunnedTime != -1) return;
    if (EnemyCommon::attacking(t.animator->getCurrentAnimatorStateInfo(0))) return;
    EnemyCommon::setWalk(*t.animator, true);
    EnemyCommon::walkToward(b.transform(), t.target->position(), b.speed * Time::deltaTime());
}

template <class B> void contact(B& b, Collider& other) {
    if (Animator* a = b.animator.get(); a && BossCommon::record(b.enemyId))
        BossCommon::hitByContact(b.gameObject(), b.enemyId, *a, b.hitedStunnedTime, other.gameObject());
}

template <class B> void particle(B& b, GameObject& other) {
    if (Animator* a = b.animator.get(); a && BossCommon::record(b.enemyId))
        BossCommon::hitByParticle(b.gameObject(), b.enemyId, *a, b.hitedStunnedTime, other);
}

} // namespace bossframe

} // namespace vh
