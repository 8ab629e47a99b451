/*
 * Drives one dragon from flight to death. While flyTime lasts, update() sends it through fly(),
 * which circles the hero and then closes in; afterwards fightOnGround() handles the panel, the
 * attack cycle and walking. Health below 1 overrides both and leads to die(), which plays the
 * death, pays the kill once and removes the dragon. The dragons affect one another through shared
 * state: the name shown on the boss panel, the health record of the predecessor and the mission
 * list.
 */
#include "enemies/RedDragonAI.h"

#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "effects/CheckTargetUtil.h"
#include "effects/CommonParticleUtil.h"
#include "enemies/BossCommon.h"
#include "enemies/EnemyCommon.h"
#include "items/ItemDropUtil.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/DeBuffCheck.h"
#include "state/ExpUtil.h"

#include <string>

namespace vh {

namespace {
// The last seconds of flight, in which a dragon flies in to land.
constexpr float kApproachTime = 1.5f;
// At 15 degrees a second a full circle takes 24 s. The default flight of 30 s leaves 28.5 s of
// circling before the approach, a little over one turn.
constexpr float kCircleDegreesPerSecond = -15;
constexpr float kApproachSpeed = 15;
// A dragon whose predecessor fell comes in this fast from afar (squared distance at least 800).
constexpr float kRelieveSpeed = 100;
// Squared to match sqrHorizontalDistance; about 28.3 units.
constexpr float kFarSquared = 800;
constexpr const char* kFlyFireBall = "Magic fire pro red";
const char* const kLords[] = {"3-1-2", "3-1-3", "3-1-4", "3-1-5"};
} // namespace

// Ownership is not stored anywhere: the name on the panel is the owner. This relies on the
// dragons' record names being different.
bool RedDragonAI::ownsPanel(const HeroBaseVO& record) const {
    const Text* name = bossName.get();
    return name && name->text == record.name;
}

void RedDragonAI::setLineAndName() {
    const HeroBaseVO* record = BossCommon::record(enemyId);
    if (!record) return;
    if (Text* name = bossName.get()) name->text = record->name;
    BossCommon::drawBar(redHPLine.get(), *record);
    // Remembering the health just drawn keeps update() from redrawing the bar until it changes.
    preHpValue = record->valueHP;
}

void RedDragonAI::start() {
    if (!upperMouth01) {
        Transform* mouth = transform().findDeep("UpperMouth01");
        upperMouth01 = mouth ? mouth : &transform();
    }
    if (!animator) animator = getComponent<Animator>();
    const HeroBaseVO* record = BossCommon::record(enemyId);
    if (!record) return;
    // The cooldown starts full, so the first attack comes one whole interval after the ground
    // fight begins.
    attackCooldown = resetAttackCD = record->phsicalAttackInterval;
    range = record->range;
    speed = record->speed;
    if (ownsPanel(*record)) BossCommon::drawBar(redHPLine.get(), *record);
    preHpValue = record->valueHP;
    // Dragon 4, for example, waits on the first record whose heroId is 3. The search runs only
    // here, so the predecessor must already be registered; 0 means there is none.
    if (produceHeroId >= 3 && produceHeroId <= 5) {
        previousEnemyId = 0;
        BattleCache::enemiesDic.forEach([&](int32_t id, const HeroBaseVO& r) {
            if (previousEnemyId == 0 && r.heroId == produceHeroId - 1) previousEnemyId = id;
        });
    }
}

// Called again on each update while health is below 1. The early calls keep the death animation
// requested; once it has played, one call pays and drops items, and isExped turns away the calls
// that follow during the 2 s before removal.
void RedDragonAI::die(const HeroBaseVO& record, const AnimatorStateInfo& state) {
    Animator& a = *animator;
    EnemyCommon::setWalk(a, false);
    if (!BossCommon::deathPlayed(state)) {
        BossCommon::hidePanel(redHP.get());
        a.setBool("Die", true);
        return;
    }
    if (isExped) return;
    EnemyCommon::disableOwnBox(gameObject());
    payKill(record.level);
    ItemDropUtil::dropItems(&transform(), produceHeroId == 3 || produceHeroId == 5);
    Object::destroy(&gameObject(), 2);
}

// Reached from die() or from onDestroy(), whichever comes first; isExped makes the second a no-op,
// so experience is not paid twice.
void RedDragonAI::payKill(int32_t level) {
    if (isExped) return;
    isExped = true;
    ExpUtil::getExp(level);
    // A lord alone only counts toward the valley; the fourth completes it.
    if (std::string lord = "3-1-" + std::to_string(produceHeroId); !BossCommon::hasMission(lord))
        BattleCache::mission.push_back(lord);
    // The order of the kills does not matter: whichever one fills the last gap in kLords completes
    // the valley.
    bool allLords = true;
    for (const char* code : kLords)
        allLords = allLords && BossCommon::hasMission(code);
    if (allLords) BossCommon::completeMission("3-1");
}

void RedDragonAI::onDestroy() {
    // Removed while its death still played (the hero left the area, or the scene changed): the
    // kill counts; its drops would go with the area's pivot, so there are none.
    if (fall_.fallen && !isExped) payKill(fall_.level);
}

void RedDragonAI::update() {
    HeroBaseVO* record = BossCommon::record(enemyId);
    if (!record || !animator || !BattleCache::existAnimator(enemyId)) return;
    if (ownsPanel(*record) && preHpValue != record->valueHP) {
        preHpValue = record->valueHP;
        BossCommon::drawBar(redHPLine.get(), *record);
    }
    AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
    if (record->valueHP < 1) {
        // Noted before die() so that onDestroy() can pay the kill without looking up the record
        // again.
        fall_.fallen = true;
        fall_.level = record->level;
        die(*record, state);
        return;
    }
    // A stunned dragon stops here, which also freezes its flight time, attack cooldown and target
    // search.
    if (DeBuffCheck::stunningCheck(&transform())) return;
    checkTargetCD -= Time::deltaTime();
    // The target is looked up once a second, or at once when it is gone.
    if (checkTargetCD <= 0 || !target) {
        checkTargetCD = 1;
        target = CheckTargetUtil::checkTarget(&transform());
    }
    // Copied from the record on each update, so a change to its attack interval or speed takes
    // effect during the fight.
    if (resetAttackCD != record->phsicalAttackInterval) resetAttackCD = record->phsicalAttackInterval;
    if (speed != record->speed) speed = record->speed;
    // On the ground fightOnGround() lowers this again within the same update. contact() reads the
    // flag between updates to tell a flying dragon from a landed one.
    if (!animator->getBool("Fly")) animator->setBool("Fly", true);
    if (flyTime > 0)
        fly(*record);
    else
        fightOnGround(*record, state);
}

// Flight time runs down only when the end is reached: the flame attack and a missing hero both
// return earlier and so prolong the flight.
void RedDragonAI::fly(const HeroBaseVO&) {
    Transform* player = PlayerSelectController::player.get();
    if (animator->getCurrentAnimatorStateInfo(0).name == "Fly Flame Attack") {
        // One fireball per flying flame attack; the dragon hangs still while it plays.
        if (isFireShoot) return;
        isFireShoot = true;
        if (CameraFollow::plotNum == -1)
            CommonParticleUtil::produceFireBallParticle(&transform(), player, enemyId, kFlyFireBall, 8);
    } else {
        isFireShoot = false;
    }
    if (!player) return;
    Transform& tr = transform();
    const HeroBaseVO* previous = previousEnemyId != 0 ? BossCommon::record(previousEnemyId) : nullptr;
    // With 20 s left and the predecessor's health at 0, flyTime drops to 1.5 and the approach
    // begins in this same frame. The predecessor's record must still exist for this.
    bool relieve = previous && previous->valueHP < 1 && flyTime > kApproachTime;
    if (relieve) flyTime = kApproachTime;
    if (!relieve && flyTime > kApproachTime) {
        tr.rotateAround(player->position(), Vec3::up, kCircleDegreesPerSecond * Time::deltaTime());
    } else {
        // Tested anew each frame, so a dragon with a predecessor covers the distance at 100 units
        // a second and slows to 15 once within about 28 units.
        bool far = Vec3::sqrHorizontalDistance(tr.position(), player->position()) >= kFarSquared;
        float approach = previousEnemyId != 0 && far ? kRelieveSpeed : kApproachSpeed;
        tr.setPosition(Vec3::moveTowards(tr.position(), player->position(), approach * Time::deltaTime()));
    }
    tr.lookAt(player->position(), Vec3::up);
    // A quarter turn away from the hero points the forward axis along the circle, in the direction
    // the negative circling speed carries it.
    tr.rotate(Vector3{0, 90, 0}, Space::Self);
    flyTime -= Time::deltaTime();
}

void RedDragonAI::fightOnGround(const HeroBaseVO& record, const AnimatorStateInfo& state) {
    Animator& a = *animator;
    a.setBool("Fly", false);
    if (!a.getBool("Land")) a.setBool("Land", true);
    Transform* aim = target.get();
    if (!aim) return;
    Transform& tr = transform();
    if (!EnemyCommon::attacking(state)) EnemyCommon::faceYaw(tr, aim->position());

    float d2 = Vec3::sqrHorizontalDistance(aim->position(), tr.position());
    if (d2 <= 100) {
        BossCommon::showPanel(redHP.get());
        if (!ownsPanel(record)) setLineAndName();
    } else if (ownsPanel(record)) {
        // Only the dragon the panel names takes it down, so one far away does not hide a near one's.
        BossCommon::hidePanel(redHP.get());
    }

    hitedStunnedTime -= Time::deltaTime();
    if (hitedStunnedTime <= 0) hitedStunnedTime = -1;
    // The count runs 1 to 6 before it wraps: step 2 is the claw, step 5 the flame, and 1, 3, 4 and
    // 6 are basic attacks if the target is in reach.
    if (attackLoopNum > 5) attackLoopNum = 0;
    attackCooldown -= Time::deltaTime();
    if (attackCooldown <= 0) {
        attackCooldown = resetAttackCD;
        attackLoopNum += 1;
        switch (static_cast<int>(attackLoopNum)) {
        case 2:
            isFireShoot = false;
            a.play("Claw Attack", 0, 0);
            break;
        case 5:
            if (isFireShoot) return;
            isFireShoot = true;
            CommonParticleUtil::produceFireShootParticle(upperMouth01 ? upperMouth01.get() : &tr, enemyId, 5);
            a.play("Flame Attack", 0, 0);
            break;
        default:
            // range is compared with a squared distance: the default 55 reaches about 7.4 units,
            // not 55.
            if (d2 <= range) {
                isFireShoot = false;
                EnemyCommon::setWalk(a, false);
                // -1 means not stunned. A stunned dragon loses this step, since the cooldown has
                // already been reset.
                if (hitedStunnedTime != -1) return;
                a.play("Basic Attack", 0, 0);
            }
        }
    }

    if (d2 <= range) return;
    isFireShoot = false;
    // Fetched again because the `state` passed in predates the attacks started above.
    AnimatorStateInfo now = a.getCurrentAnimatorStateInfo(0);
    if (hitedStunnedTime != -1 || EnemyCommon::attacking(now)) return;
    if (now.name == "Land") {
        // The landing animation has to finish before the dragon may walk.
        if (now.normalizedTime > 0 && now.normalizedTime <= 1) return;
    }
    if (a.getBool("Land")) a.setBool("Land", false);
    EnemyCommon::setWalk(a, true);
    EnemyCommon::walkToward(tr, aim->position(), speed * Time::deltaTime());
}

// Contact does nothing while the dragon flies or lands. onParticleCollision() has no such test, so
// particles can hit it in the air.
void RedDragonAI::contact(Collider& other) {
    Animator* a = animator.get();
    if (!a || !BossCommon::record(enemyId) || a->getBool("Fly")) return;
    if (EnemyCommon::playing(a->getCurrentAnimatorStateInfo(0), "Land")) return;
    if (BossCommon::hitByContact(gameObject(), enemyId, *a, hitedStunnedTime, other.gameObject()))
        setLineAndName();
}

void RedDragonAI::onTriggerEnter(Collider& other) {
    contact(other);
}
void RedDragonAI::onTriggerStay(Collider& other) {
    contact(other);
}

void RedDragonAI::onParticleCollision(GameObject& other) {
    Animator* a = animator.get();
    if (a && BossCommon::record(enemyId) &&
        BossCommon::hitByParticle(gameObject(), enemyId, *a, hitedStunnedTime, other))
        setLineAndName();
}

} // namespace vh
