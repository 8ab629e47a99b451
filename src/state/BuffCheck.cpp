/*
 * Works out one hit from the components attached to the attacker. Both pipelines ask first for
 * pure damage, then the blood sword gain, then the times buffs, add these into one damage factor
 * and let BattleCache apply the hurt. The damage that comes back is shown on the target and then
 * feeds onHitEffects, which heals the attacker and attaches debuffs to the target. Chances are
 * drawn from Random as each check runs, so reordering the checks changes which buff gets which
 * draw.
 */
#include "state/BuffCheck.h"

#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "effects/MagicSheildBall.h"
#include "effects/StalkerSwordDance.h"
#include "effects/StepBack.h"
#include "platform/Random.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/AddReduceSpeedPhyCDAttack.h"
#include "state/AddStuningAttack.h"
#include "state/BattleCache.h"
#include "state/BloodSword.h"
#include "state/CrushMove.h"
#include "state/DisplayCommonDamage.h"
#include "state/DisplayTimesDamage.h"
#include "state/Poison.h"
#include "state/ProtectSheild.h"
#include "state/ReduceArmor.h"
#include "state/ReducePhyColddown.h"
#include "state/ReduceSpeed.h"
#include "state/StealHealth.h"
#include "state/Stuning.h"
#include "state/Undefeated.h"

#include <string_view>

namespace vh {

// The draw is compared inclusively: a rate of 0.25 passes on 0.25 and fails on 0.26. At 1 the
// short circuit leaves the random sequence untouched for the rolls that follow.
bool BuffCheck::rolls(float active_rate) {
    return active_rate == 1 || Random::value() <= active_rate;
}

bool BuffCheck::protectSheildCheck(const Transform* t) {
    return firstRunning<ProtectSheild>(t);
}
bool BuffCheck::crushMoveCheck(const Transform* t) {
    return firstRunning<CrushMove>(t);
}
bool BuffCheck::undefeatedCheck(const Transform* t) {
    return firstRunning<Undefeated>(t);
}
bool BuffCheck::fireShootChannelingCheck(const Transform* t) {
    return firstRunning<FireShootChanneling>(t);
}
bool BuffCheck::swordDanceCheck(const Transform* t) {
    return firstRunning<StalkerSwordDance>(t);
}
bool BuffCheck::dragonKnightCheck(const Transform* t) {
    return firstRunning<DragonKnight>(t);
}

// The result is a share to add to a base of 1, so 0 means no gain and a gain factor of 1 doubles
// the damage. The firstRunning test must stay in front, because it proves that a component exists
// before b is dereferenced.
float BuffCheck::bloodSwordCheck(const Transform* transform, bool isMagic) {
    if (!firstRunning<BloodSword>(transform)) return 0;
    const BloodSword* b = transform->gameObject().getComponent<BloodSword>();
    return isMagic ? b->magicGainFactor : b->physicalGainFactor;
}

// Every buff rolls for itself and the winners add up rather than multiply: 0.5 and 1 together give
// 1.5, which makes a damage factor of 2.5 without other gains.
float BuffCheck::timesAttackCheck(const Transform* transform) {
    if (!transform) return 0;
    float sum = 0;
    for (auto* b : transform->gameObject().getComponents<AddPhysicalOffenseTimesDamage>())
        if (rolls(b->active_rate)) sum += b->add_physical_offense_times;
    return sum;
}

// One success is enough, so the loop stops there and the remaining buffs make no draw.
bool BuffCheck::pureAttackCheck(const Transform* transform) {
    if (!transform) return false;
    for (auto* b : transform->gameObject().getComponents<AddPureAttack>())
        if (rolls(b->active_rate)) return true;
    return false;
}

// Each buff's share is cut to a whole number before it is added: two buffs of rate 0.1 on 15
// damage give 1 + 1 = 2, not 3. Damage of 0 or less returns before any roll.
int32_t BuffCheck::stealHealthCheck(const Transform* transform, int32_t damage) {
    if (!transform || damage <= 0) return 0;
    int32_t sum = 0;
    for (auto* b : transform->gameObject().getComponents<StealHealth>())
        if (rolls(b->active_rate))
            sum += static_cast<int32_t>(b->steal_health_rate * static_cast<float>(damage));
    return sum;
}

// Every ball is offered the full damage, not what the previous one left. The absorbed sum can
// therefore exceed the damage: if two balls each take 60 of 100, the rest is -20 and is raised to
// 0.
int32_t BuffCheck::magicSheildCheck(const Transform* transform, int32_t damage) {
    if (!transform) return damage;
    std::vector<MagicSheildBall*> balls = transform->gameObject().getComponentsInChildren<MagicSheildBall>();
    if (balls.empty()) return damage;
    int32_t absorbed = 0;
    for (MagicSheildBall* ball : balls)
        absorbed += ball->setDamage(damage);
    int32_t left = damage - absorbed;
    return left < 0 ? 0 : left;
}

// Each buff that passes its roll attaches its own Stuning with its own duration, so one hit can
// leave several on the target.
bool BuffCheck::stunningAttackCheck(const Transform* transform, GameObject* targetObject) {
    if (!transform || !targetObject) return false;
    bool any = false;
    for (auto* b : transform->gameObject().getComponents<AddStuningAttack>()) {
        if (!rolls(b->active_rate)) continue;
        targetObject->addComponent<Stuning>()->stunning_time = b->stunning_time;
        any = true;
    }
    return any;
}

// Like the stun, each successful roll attaches a separate Poison. The target's id is stored in it
// along with the buff's duration and damage per second.
bool BuffCheck::poisonAttackCheck(const Transform* transform, GameObject* targetObject,
                                  int32_t targetEnemyId) {
    if (!transform || !targetObject) return false;
    bool any = false;
    for (auto* b : transform->gameObject().getComponents<AddPoisonAttack>()) {
        if (!rolls(b->active_rate)) continue;
        auto* p = targetObject->addComponent<Poison>();
        p->poison_time = b->poison_time;
        p->poison_damage_per_sec = b->poison_damage_per_sec;
        p->enemyId = targetEnemyId;
        any = true;
    }
    return any;
}

// True means that the target carries a reduction, whether this hit or an earlier one put it there.
// In the earlier case no buff rolls at all.
bool BuffCheck::reduceArmorAttackCheck(const Transform* transform, GameObject* targetObject,
                                       int32_t targetEnemyId) {
    if (!transform || !targetObject) return false;
    // Armor reduction never stacks: any reduction present, running or not, keeps a new one off.
    if (targetObject->getComponent<ReduceArmor>()) return true;
    bool any = false;
    for (auto* b : transform->gameObject().getComponents<AddReduceArmorAttack>()) {
        if (!rolls(b->active_rate)) continue;
        auto* r = targetObject->addComponent<ReduceArmor>();
        r->reduce_time = b->reduce_time;
        r->reduce_armor_value = b->reduce_armor_value;
        r->enemyId = targetEnemyId;
        any = true;
    }
    return any;
}

// A single roll decides both effects, so the slower movement and the changed physical cooldown
// arrive together, but each has its own duration and rate and can end at a different moment.
bool BuffCheck::reduceSpeedPhyCDAttackCheck(const Transform* transform, GameObject* targetObject,
                                            int32_t targetEnemyId) {
    if (!transform || !targetObject) return false;
    bool any = false;
    for (auto* b : transform->gameObject().getComponents<AddReduceSpeedPhyCDAttack>()) {
        if (!rolls(b->active_rate)) continue;
        auto* s = targetObject->addComponent<ReduceSpeed>();
        s->reduce_time = b->reduce_speed_time;
        s->reduce_speed_rate = b->reduce_speed_rate;
        s->enemyId = targetEnemyId;
        auto* c = targetObject->addComponent<ReducePhyColddown>();
        c->reduce_time = b->reduce_phy_CD_time;
        c->reduce_phy_CD_rate = b->reduce_phy_CD_rate;
        c->enemyId = targetEnemyId;
        any = true;
    }
    return any;
}

// Only fills in the fields of an idle StepBack on costTr. A busy one is left alone without a draw,
// so its fromTr is not replaced midway. Here a draw is made even at a rate of 1.
void BuffCheck::stepBackCheck(const Transform* costTr, Transform* targetTr) {
    if (!costTr) return;
    StepBack* s = costTr->gameObject().getComponent<StepBack>();
    if (!s || s->stepBack_cd != StepBack::kIdle) return;
    if (Random::value() > s->active_rate) return;
    s->fromTr = targetTr;
    s->active_time = 0.1f;
}

namespace {
// Depth-first search that tests the object itself before its children, in their order. Only the
// start of the name has to match, and null means that nothing in the subtree did.
Transform* firstNamedFrom(Transform& t, std::string_view prefix) {
    if (t.gameObject().name().starts_with(prefix)) return &t;
    for (Transform* child : t.children())
        if (Transform* found = firstNamedFrom(*child, prefix)) return found;
    return nullptr;
}
} // namespace

// Removes every channeling component but only the first matching flame object. Going through
// gameObject() turns the const argument into the mutable Transform that the search needs.
void BuffCheck::fireShootChannelingCheckAndDestory(const Transform* transform) {
    if (!transform) return;
    for (auto* c : transform->gameObject().getComponents<FireShootChanneling>())
        Object::destroy(c);
    if (Transform* flame = firstNamedFrom(transform->gameObject().transform(), "FlameThrowerEffect(Clone)"))
        Object::destroy(&flame->gameObject());
}

void BuffCheck::totalBuffCheck(Transform* fromTr, GameObject* targetGa, int32_t fromId, int32_t enemyId) {
    if (!fromTr || !targetGa) return;
    bool pure = pureAttackCheck(fromTr);
    float blood = bloodSwordCheck(fromTr, false);
    float times = timesAttackCheck(fromTr);
    // A blood sword gain of 1 and a times sum of 0.5 give 1 + 1 + 0.5 = 2.5; with neither the
    // factor is exactly 1 and the plain number is shown.
    float factor = 1 + blood + times;
    int32_t dealt = BattleCache::physicalHurt(fromId, enemyId, factor, pure ? 0.0f : 1.0f);
    if (factor > 1) {
        auto* d = targetGa->addComponent<DisplayTimesDamage>();
        d->damage = dealt;
        d->isMagic = false;
    } else {
        targetGa->addComponent<DisplayCommonDamage>()->damage = dealt;
    }
    onHitEffects(fromTr, targetGa, fromId, enemyId, dealt);
}

// The attacker id is fixed to 1, the player's record. Even a factor of 1 gets the
// DisplayTimesDamage number, since that display also carries the magic colour.
void BuffCheck::magicAttackBuffCheck(Transform* fromTr, GameObject* targetGa, int32_t enemyId,
                                     float magciDamageFactor) {
    if (!fromTr || !targetGa) return;
    bool pure = pureAttackCheck(fromTr);
    float blood = bloodSwordCheck(fromTr, true);
    float times = timesAttackCheck(fromTr);
    float factor = 1 + blood + times + magciDamageFactor;
    int32_t dealt = BattleCache::magicalHurt(1, enemyId, factor, pure ? 0.0f : 1.0f);
    auto* d = targetGa->addComponent<DisplayTimesDamage>();
    d->damage = dealt;
    d->isMagic = true;
    onHitEffects(fromTr, targetGa, 1, enemyId, dealt);
}

// Must run after the hurt, because the heal is a share of the damage really dealt. A hit that
// dealt 0 heals nothing but still rolls for all the debuffs.
void BuffCheck::onHitEffects(Transform* fromTr, GameObject* targetGa, int32_t fromId, int32_t enemyId,
                             int32_t dealt) {
    int32_t heal = stealHealthCheck(fromTr, dealt);
    if (heal > 0) BattleCache::healthRecovery(&fromTr->gameObject(), fromId, heal);
    stunningAttackCheck(fromTr, targetGa);
    poisonAttackCheck(fromTr, targetGa, enemyId);
    reduceArmorAttackCheck(fromTr, targetGa, enemyId);
    reduceSpeedPhyCDAttackCheck(fromTr, targetGa, enemyId);
}

} // namespace vh
