/*
 * Runs the dragon form frame by frame: update takes the dead or the living branch by the hero's HP
 * in BattleCache, and the living branch turns the left stick into a step unless a stun holds it.
 * Contacts and particles go to HeroMoveUtil, which writes this class's own hitedStunnedTime, so a
 * blow taken in a callback is felt in a later living update. After death the animation comes
 * first, then the revive panel, then its countdown.
 */
#include "player/DragonKnightMoveController.h"

#include "activities/BuyBackAction.h"
#include "effects/CommonParticleUtil.h"
#include "items/ItemTransformUtil.h"
#include "platform/StaticReset.h"
#include "platform/Time.h"
#include "player/HeroMoveUtil.h"
#include "player/PlayerMoveController.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"

#include <fmt/format.h>

namespace vh {

// -1 means no stun; otherwise the seconds left.
float DragonKnightMoveController::hitedStunnedTime = -1;
VH_RESET_STATICS(DragonKnightMoveController::hitedStunnedTime);

namespace {

constexpr const char* kFly = "Dragon Fly";
constexpr const char* kDie = "Die";
constexpr const char* kDieState = "Die";

} // namespace

void DragonKnightMoveController::start() {
    _rigidbody = getComponent<Rigidbody>();
    animator = getComponent<Animator>();
    // The handler does nothing; its token is kept so that onDestroy can take the subscription
    // back.
    if (Joystick* right = rightController.get()) right_.token = right->subscribeTouch([](bool) {});
    ItemTransformUtil::itemAbilityAssemble(gameObject());
    if (Animator* anim = animator.get()) anim->setBool(kFly, true);
    if (Rigidbody* body = _rigidbody.get()) {
        body->isKinematic = false;
        // Height and facing are set by HeroMoveUtil::step alone, so contacts must not lift or tilt
        // the body.
        body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    }
}

void DragonKnightMoveController::fixedUpdate() {
    // Movement comes from movePosition; clearing the velocity keeps a push from turning into
    // drift.
    if (Rigidbody* body = _rigidbody.get()) body->velocity = Vec3::zero;
}

void DragonKnightMoveController::update() {
    if (BattleCache::player.valueHP <= 0)
        deadStep();
    else
        aliveStep();
}

void DragonKnightMoveController::deadStep() {
    GameObject* panel = buyBack.get();
    if (panel && panel->activeSelf()) {
        // The marker keeps tryStaticAg from being called again on each later frame.
        if (buyBackCountdownTime == PlayerMoveController::kCountdownOver) return;
        buyBackCountdownTime -= Time::deltaTime();
        if (Text* text = buyBackCountdown.get())
            text->text = std::to_string(static_cast<int32_t>(buyBackCountdownTime));
        if (buyBackCountdownTime <= 0) {
            buyBackCountdownTime = PlayerMoveController::kCountdownOver;
            BuyBackAction::tryStaticAg();
        }
        return;
    }
    Animator* anim = animator.get();
    if (!anim) return;
    // The Die bool doubles as a latch: the blood is produced once per death.
    if (!anim->getBool(kDie)) {
        anim->setBool(kFly, false);
        anim->setBool(kDie, true);
        CommonParticleUtil::produceHitBloodParticle(&transform(), 1);
    }
    AnimatorStateInfo state = anim->getCurrentAnimatorStateInfo(0);
    // Past 1 the clip has played through once. The name test matters because the flying state may
    // still be current just after the bools change.
    if (panel && state.isName(kDieState) && state.normalizedTime > 1) {
        panel->setActive(true);
        if (Text* text = buyBackCountdown.get()) text->text = fmt::format("{}", buyBackCountdownTime);
    }
}

void DragonKnightMoveController::aliveStep() {
    Animator* anim = animator.get();
    // HP is back while Die is still set, so the hero was revived.
    if (anim && anim->getBool(kDie)) {
        anim->setBool(kDie, false);
        anim->setBool(kFly, true);
    }
    if (DeBuffCheck::stunningCheck(&transform())) return;
    if (hitedStunnedTime != -1) {
        // The hit stun does not run down while the debuff stun above returns early.
        hitedStunnedTime -= Time::deltaTime();
        if (hitedStunnedTime <= 0)
            hitedStunnedTime = -1;
        else
            return;
    }

    // Released, the dragon hovers where it is: its flying bool stays on.
    Vector2 v = leftController ? leftController->direction() : Vector2{0, 0};
    if (v.x == 0 && v.y == 0) return;
    const bool channeling = BuffCheck::fireShootChannelingCheck(&transform());
    if (anim && !anim->getBool(kFly) && !channeling) anim->setBool(kFly, true);

    HeroMoveUtil::step(transform(), _rigidbody.get(), v,
                       HeroMoveUtil::stepSpeed(transform(), speedMovements, channeling), kPlaneHeight,
                       /*turn=*/!channeling);
}

void DragonKnightMoveController::triggerCheck(Collider& other) {
    HeroMoveUtil::enemyContact(gameObject(), other, hitedStunnedTime);
}

void DragonKnightMoveController::onParticleCollision(GameObject& other) {
    HeroMoveUtil::enemySpell(gameObject(), other);
}

bool DragonKnightMoveController::unMagicalDamageDeBuff(const std::string& magicName) {
    return HeroMoveUtil::unMagicalDamageDeBuff(gameObject(), magicName);
}

void DragonKnightMoveController::onTriggerExit(Collider& other) {
    HeroMoveUtil::storyWallExit(other, leftController.get());
}

void DragonKnightMoveController::onDestroy() {
    if (Joystick* right = rightController.get(); right && right_.token) right->unsubscribe(right_.token);
    right_.token = 0;
}

} // namespace vh
