/*
 * Runs a guard who fights beside the hero. While a fight is on and a target can be found he chases
 * and attacks it; otherwise he walks back to the hero, and he is removed after his death
 * animation. His numbers come from his record in guardDic, and his attack steps are those of the
 * ordinary enemies. The collision callbacks take the hits and set hitedStunnedTime, which update
 * counts down and which holds back walking and basic attacks until it is over.
 */
#include "enemies/PlayerGuradAI.h"

#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "effects/CommonParticleUtil.h"
#include "enemies/EnemyCommon.h"
#include "enemies/EnemyFrame.h"
#include "enemies/RedDragonAI.h"
#include "platform/Collider.h"
#include "state/BuffCheck.h"

#include <array>
#include <string_view>

namespace vh {

namespace {

// Squared ground distance within which the guard stays by the hero instead of walking to him.
constexpr float kFollowReach = 4.5f;
// Seconds of flinch after a basic attack and after a heavy one.
constexpr float kLightHit = 0.1f;
constexpr float kHeavyHit = 0.2f;

struct EnemySpell {
    std::string_view prefix;
    float factor;
};
// The enemy spells that hurt the guard, by object name; the caster's id follows the prefix.
constexpr std::array<EnemySpell, 5> kEnemySpells{{
    {"redFireBall_", 3},
    {"FlamesParticleEffect_", 1},
    {"redFireBallExplosion_", 1},
    {"redFireBallFlame_", 1},
    {"FireEmbers_", 1},
}};

} // namespace

// The guard's reach comes from his record, not from his hit colliders as with melee enemies.
void PlayerGuradAI::start() {
    animator = gameObject().getComponent<Animator>();
    const HeroBaseVO* record = BattleCache::guardDic.find(guardId);
    if (!record) {
        EnemyCommon::missingRecord(gameObject(), "guard", guardId);
        return;
    }
    attackCooldown = resetAttackCD = record->phsicalAttackInterval;
    speed = record->speed;
    range = record->range;
    width = EnemyCommon::labelWidth(record->name);
    EnemyCommon::loadHealthBarImages(textureHP, textureHPFrame);
}

// True means target is set and may be used at once. The guard keeps his target as long as it is
// active, even if another enemy comes nearer, and only then looks for a new one.
bool PlayerGuradAI::checkTargetByGuard() {
    if (!BattleCache::isInFight || BattleCache::enemiesAnimator.empty()) return false;
    if (Transform* t = target.get(); t && t->gameObject().activeInHierarchy()) return true;
    Transform* found = nullptr;
    BattleCache::enemiesAnimator.forEach([&](int32_t, const Ref<Animator>& entry) {
        // forEach runs through every entry, so this keeps the first usable enemy and passes over
        // the rest.
        if (found) return;
        Animator* a = entry.get();
        if (!a || !a->gameObject().activeInHierarchy()) return;
        GameObject& go = a->gameObject();
        if (BattleCache::scenceId == 4 && go.name().starts_with("Enemy_AreaTriggerBoss_")) {
            // A dragon in the air is out of the guard's reach until it lands.
            RedDragonAI* dragon = go.getComponent<RedDragonAI>();
            if (!dragon || !dragon->isActiveAndEnabled() || dragon->flyTime > 0) return;
        }
        found = &go.transform();
    });
    if (!found) return false;
    target = found;
    return true;
}

bool PlayerGuradAI::unMagicalDamageDeBuff(const std::string& magicName) {
    return EnemyCommon::markMagical(gameObject(), magicName);
}

// The step runs from 1 to 6 and then starts over: after step 6 the counter is reset to 0 and
// raised to 1 at the next attack. The cooldown falls only while this is called, that is, with the
// target in reach.
void PlayerGuradAI::runAttackCycle(Animator& ani) {
    if (attackLoopNum > 5) attackLoopNum = 0;
    attackCooldown -= Time::deltaTime();
    if (attackCooldown > 0) return;
    attackCooldown = resetAttackCD;
    attackLoopNum += 1;
    const std::string& next = enemy_frame::attackForStep(attackLoopNum);
    // Comparing addresses works because attackForStep returns a reference to the shared constant
    // itself. A flinch skips the blow and its particle, but the step and the cooldown are already
    // spent.
    if (&next == &EnemyCommon::kBasicAttack && hitedStunnedTime != -1) return;
    ani.play(next, 0, 0);
    CommonParticleUtil::produceGuradAttackParticle(&transform(), guardId, 1);
}

void PlayerGuradAI::update() {
    HeroBaseVO* record = BattleCache::guardDic.find(guardId);
    if (!record || !BattleCache::guardAnimator.find(guardId)) return;
    Animator* ani = animator.get();
    if (!ani) return;
    Transform& self = transform();
    const AnimatorStateInfo state = ani->getCurrentAnimatorStateInfo(0);

    if (record->valueHP <= 0) {
        // The guard pays nothing; it only falls and goes.
        EnemyCommon::setWalk(*ani, false);
        // The animation must run through once before removal is asked for; until then the branch
        // below keeps the death parameter set. The flag keeps later frames from asking again.
        if (state.name == EnemyCommon::kDie && state.normalizedTime > 1) {
            if (!removalScheduled_) {
                removalScheduled_ = true;
                Object::destroy(&gameObject(), 2);
            }
        } else {
            ani->setBool(EnemyCommon::kDieParam, true);
        }
        return;
    }
    if (resetAttackCD != record->phsicalAttackInterval) resetAttackCD = record->phsicalAttackInterval;
    if (speed != record->speed) speed = record->speed;
    // Standing before the countdown, this return also freezes the flinch and the attack cooldown
    // while the guard is stunned.
    if (DeBuffCheck::stunningCheck(&self)) return;

    const float dt = Time::deltaTime();
    hitedStunnedTime -= dt;
    // Exactly -1 means no flinch, and the tests below compare with that value. With frames of 0.04
    // s, a flinch of 0.1 goes to 0.06, 0.02 and then below zero, where it becomes -1.
    if (hitedStunnedTime <= 0) hitedStunnedTime = -1;
    const bool attacking = EnemyCommon::attacking(state);

    if (checkTargetByGuard()) {
        const Vector3 goal = target->position();
        if (!attacking) EnemyCommon::faceYaw(self, goal);
        if (EnemyCommon::inReach(self.position(), goal, range)) {
            EnemyCommon::setWalk(*ani, false);
            runAttackCycle(*ani);
            return;
        }
        // A blow under way is finished on the spot, even if the target has moved out of reach.
        if (hitedStunnedTime != -1 || attacking) return;
        EnemyCommon::setWalk(*ani, true);
        EnemyCommon::walkToward(self, goal, speed * dt);
        return;
    }

    Transform* hero = PlayerSelectController::player.get();
    if (!hero) return;
    const Vector3 home = hero->position();
    // The reach is squared, so 4.5 lets the guard stand about 2.1 units from the hero.
    if (EnemyCommon::inReach(self.position(), home, kFollowReach)) {
        EnemyCommon::setWalk(*ani, false);
        return;
    }
    if (hitedStunnedTime != -1 || attacking) return;
    EnemyCommon::faceYaw(self, home);
    EnemyCommon::setWalk(*ani, true);
    EnemyCommon::walkToward(self, home, speed * dt);
}

void PlayerGuradAI::hitByContact(Collider& other) {
    // Hits count only while plotNum is -1; the spell handler below has the same rule.
    if (CameraFollow::plotNum != -1) return;
    Animator* ani = animator.get();
    if (ani && ani->getBool(EnemyCommon::kDieParam)) return;
    int32_t id = 0;
    if (!EnemyCommon::hitColliderId(other.gameObject().name(), id)) return;
    // Both registries are checked first because the id from the collider's name is then used with
    // at().
    if (!BattleCache::existEnemies(id) || !BattleCache::existAnimator(id)) return;
    Animator* enemy = BattleCache::enemiesAnimator.at(id).get();
    if (!enemy) return;
    const AnimatorStateInfo state = enemy->getCurrentAnimatorStateInfo(0);
    float stun = 0;
    // Touching an enemy's collider is not enough: the attacker must be playing an attack that has
    // not yet run through once. The kind of attack sets the length of the flinch.
    if (EnemyCommon::playing(state, EnemyCommon::kBasicAttack))
        stun = kLightHit;
    else if (EnemyCommon::heavyAttacking(state))
        stun = kHeavyHit;
    else
        return;
    // Contact is reported again while the colliders overlap, so a marker from this attacker ends
    // the matter here. It lasts 0.8 of the attack interval: 2.4 s for an interval of 3 s.
    if (DeBuffCheck::physicalDamageCheck(id, &gameObject())) return;
    // The marker goes on even through the shield, so one swing cannot land right after it drops.
    EnemyCommon::markPhysical(gameObject(), id, 0.8f * BattleCache::enemiesDic.at(id).phsicalAttackInterval);
    if (BuffCheck::protectSheildCheck(&transform())) return;
    if (BuffCheck::undefeatedCheck(&transform())) {
        // An undefeated guard takes no flinch and also drops one still running.
        hitedStunnedTime = -1;
    } else {
        if (ani) ani->play(EnemyCommon::kDefend, 0, 0);
        hitedStunnedTime = stun;
    }
    BuffCheck::totalBuffCheck(&enemy->transform(), &gameObject(), id, guardId);
}

void PlayerGuradAI::onTriggerEnter(Collider& other) {
    hitByContact(other);
}
void PlayerGuradAI::onTriggerStay(Collider& other) {
    hitByContact(other);
}

void PlayerGuradAI::onParticleCollision(GameObject& other) {
    // Unlike a contact hit, a spell stopped by the shield leaves no marker, so the same spell can
    // still hurt once the shield is gone.
    if (CameraFollow::plotNum != -1 || BuffCheck::protectSheildCheck(&transform())) return;
    const std::string& name = other.name();
    for (const EnemySpell& spell : kEnemySpells) {
        if (!name.starts_with(spell.prefix)) continue;
        int32_t casterId = 0;
        // The underscore keeps the prefixes apart, so "redFireBallFlame_7" does not match
        // "redFireBall_". For "redFireBall_12" the caster is 12 and the factor 3; a rest that is
        // no whole number does no harm.
        if (!EnemyCommon::parseId(std::string_view(name).substr(spell.prefix.size()), casterId)) return;
        // The marker is the full object name, caster id included, so many particles of one spell
        // hurt once.
        if (unMagicalDamageDeBuff(name)) BattleCache::magicalHurt(casterId, guardId, spell.factor, 1);
        return;
    }
}

void PlayerGuradAI::onGUI(Gui& gui) {
    const HeroBaseVO* record = BattleCache::guardDic.find(guardId);
    if (!record) return;
    EnemyCommon::drawFloatingLabel(gui, transform(), *record, width, textureHP, textureHPFrame, healthBar,
                                   healthFrame, nameText);
}

} // namespace vh
