/*
 * Each frame the hero's HP in BattleCache picks one of two paths. At zero or below, the death path
 * plays the fall, then opens the revive panel and runs its countdown. Above zero, the living path
 * passes the stun, hit-stun and joystick checks before it moves the body. Physics callbacks go
 * straight to HeroMoveUtil, and enemyContact is handed the same static hitedStunnedTime that the
 * living path counts down.
 */
#include "player/PlayerMoveController.h"

#include "activities/BuyBackAction.h"
#include "effects/CommonParticleUtil.h"
#include "items/ItemTransformUtil.h"
#include "items/WeaponAssemblyUtil.h"
#include "platform/StaticReset.h"
#include "platform/Time.h"
#include "player/HeroMoveUtil.h"
#include "player/PlayerActionController.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"
#include "state/ExpUtil.h"

#include <fmt/format.h>

namespace vh {

float PlayerMoveController::hitedStunnedTime = -1;
VH_RESET_STATICS(PlayerMoveController::hitedStunnedTime);

namespace {

constexpr const char* kWalk = "Walk";
constexpr const char* kDead = "Dead";
// State names, not parameters: one is played directly and the other compared with the current
// state, so both must match the animator's states. Walk and Dead above are bool parameters.
constexpr const char* kIdleState = "arthur_idle_01";
constexpr const char* kDeadState = "arthur_dead_01";

} // namespace

void PlayerMoveController::start() {
    _rigidbody = getComponent<Rigidbody>();
    animator = getComponent<Animator>();
    // The right stick's touches reach the hero but aim nothing: aiming by it is switched off.
    if (Joystick* right = rightController.get()) right_.token = right->subscribeTouch([](bool) {});
    // A hero flagged isFromDragon skips the experience line, the weapons and the stored pose, but
    // still gets its item abilities below.
    if (!isFromDragon) {
        ExpUtil::init(playerExpLine ? &playerExpLine->gameObject() : nullptr, levelText.get());
        WeaponAssemblyUtil::assemble(swordObject.get(), sheildObject.get());
        PlayerActionController::restoreStoredPose(transform());
    }
    ItemTransformUtil::itemAbilityAssemble(gameObject());
}

void PlayerMoveController::fixedUpdate() {
    // Contacts never push the hero; only the joystick moves it.
    if (Rigidbody* body = _rigidbody.get()) body->velocity = Vec3::zero;
}

void PlayerMoveController::update() {
    if (BattleCache::player.valueHP <= 0)
        deadStep();
    else
        aliveStep();
}

void PlayerMoveController::deadStep() {
    GameObject* panel = buyBack.get();
    if (panel && panel->activeSelf()) {
        // The sentinel stops the countdown after it has run out once; without it tryStaticAg would
        // be called on every later frame while the panel is open.
        if (buyBackCountdownTime == kCountdownOver) return;
        buyBackCountdownTime -= Time::deltaTime();
        if (Text* text = buyBackCountdown.get())
            text->text = std::to_string(static_cast<int32_t>(buyBackCountdownTime));
        // Tested after the text is written. The cast truncates, so 10.98 shows as 10 and a small
        // overrun such as -0.01 shows as 0.
        if (buyBackCountdownTime <= 0) {
            buyBackCountdownTime = kCountdownOver;
            BuyBackAction::tryStaticAg();
        }
        return;
    }
    Animator* anim = animator.get();
    if (!anim) return;
    // The Dead flag doubles as a once-per-death guard, so the blood appears on the first dead
    // frame only. aliveStep clears the flag, which arms it for the next death.
    if (!anim->getBool(kDead)) {
        anim->setBool(kWalk, false);
        anim->setBool(kDead, true);
        CommonParticleUtil::produceHitBloodParticle(&transform(), 1);
    }
    AnimatorStateInfo state = anim->getCurrentAnimatorStateInfo(0);
    // Both tests are needed: until the transition ends the current state is still the old one,
    // whose normalizedTime may already be past 1. Above 1 in the dead state means the fall has
    // played through once.
    if (panel && state.isName(kDeadState) && state.normalizedTime > 1) {
        panel->setActive(true);
        if (Text* text = buyBackCountdown.get()) text->text = fmt::format("{}", buyBackCountdownTime);
    }
}

void PlayerMoveController::aliveStep() {
    Animator* anim = animator.get();
    if (anim && anim->getBool(kDead)) anim->setBool(kDead, false);
    // Returning here also freezes the hit-stun timer below until the stun ends.
    if (DeBuffCheck::stunningCheck(&transform())) return;
    // The exact comparison works because -1 is assigned, not counted down to. With 0.15 left and
    // frames of 0.04, three frames hold the hero still and the fourth resets the timer and moves
    // on to the joystick.
    if (hitedStunnedTime != -1) {
        hitedStunnedTime -= Time::deltaTime();
        if (hitedStunnedTime <= 0) {
            hitedStunnedTime = -1;
        } else {
            if (anim) anim->play(kIdleState);
            return;
        }
    }

    Vector2 v = leftController ? leftController->direction() : Vector2{0, 0};
    if (v.x == 0 && v.y == 0) {
        if (anim && anim->getBool(kWalk)) anim->setBool(kWalk, false);
        return;
    }
    // While channeling the hero can still move, but its Walk animation is not switched on and it
    // does not turn.
    const bool channeling = BuffCheck::fireShootChannelingCheck(&transform());
    if (anim && !anim->getBool(kWalk) && !channeling) anim->setBool(kWalk, true);

    HeroMoveUtil::step(transform(), _rigidbody.get(), v,
                       HeroMoveUtil::stepSpeed(transform(), speedMovements, channeling), kPlaneHeight,
                       /*turn=*/!channeling);
}

// Reached from both trigger enter and trigger stay, so one overlap can arrive many times.
void PlayerMoveController::triggerCheck(Collider& other) {
    HeroMoveUtil::enemyContact(gameObject(), other, hitedStunnedTime);
}

void PlayerMoveController::onParticleCollision(GameObject& other) {
    HeroMoveUtil::enemySpell(gameObject(), other);
}

bool PlayerMoveController::unMagicalDamageDeBuff(const std::string& magicName) {
    return HeroMoveUtil::unMagicalDamageDeBuff(gameObject(), magicName);
}

void PlayerMoveController::onTriggerExit(Collider& other) {
    HeroMoveUtil::storyWallExit(other, leftController.get());
}

void PlayerMoveController::onDestroy() {
    // The joystick may be gone before the hero, and a zero token means nothing was subscribed.
    if (Joystick* right = rightController.get(); right && right_.token) right->unsubscribe(right_.token);
    right_.token = 0;
}

} // namespace vh
