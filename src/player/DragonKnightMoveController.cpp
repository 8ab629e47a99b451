#include "player/DragonKnightMoveController.h"

#include "activities/BuyBackAction.h"
#include "content/CameraFollow.h"
#include "effects/CommonParticleUtil.h"
#include "items/ItemTransformUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "player/PlayerMoveController.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"
#include "state/DisplayHitted.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cmath>
#include <fmt/format.h>
#include <string_view>

namespace vh {

float DragonKnightMoveController::hitedStunnedTime = -1;

namespace {

constexpr const char* kFly = "Dragon Fly";
constexpr const char* kDie = "Die";
constexpr const char* kDieState = "Die";
constexpr std::string_view kPlotWall = "PlotInvisibleWall_";

struct SpellKind {
    std::string_view prefix;
    float factor;
};
// The same spells hurt the dragon as the hero, tried in the same order.
constexpr SpellKind kEnemySpells[] = {
    {"FlamesParticleEffect_", 1}, {"redFireBall_", 3}, {"redFireBallExplosion_", 1},
    {"redFireBallFlame_", 1},     {"FireEmbers_", 1},
};

std::optional<int32_t> parseId(std::string_view text) {
    int32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

bool storyPlaying() {
    return CameraFollow::plotNum != -1;
}

} // namespace

void DragonKnightMoveController::start() {
    _rigidbody = getComponent<Rigidbody>();
    animator = getComponent<Animator>();
    if (Joystick* right = rightController.get()) right_.token = right->subscribeTouch([](bool) {});
    ItemTransformUtil::itemAbilityAssemble(gameObject());
    if (Animator* anim = animator.get()) anim->setBool(kFly, true);
    if (Rigidbody* body = _rigidbody.get()) {
        body->isKinematic = false;
        body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    }
}

void DragonKnightMoveController::fixedUpdate() {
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
    if (!anim->getBool(kDie)) {
        anim->setBool(kFly, false);
        anim->setBool(kDie, true);
        CommonParticleUtil::produceHitBloodParticle(&transform(), 1);
    }
    AnimatorStateInfo state = anim->getCurrentAnimatorStateInfo(0);
    if (panel && state.isName(kDieState) && state.normalizedTime > 1) {
        panel->setActive(true);
        if (Text* text = buyBackCountdown.get()) text->text = fmt::format("{}", buyBackCountdownTime);
    }
}

void DragonKnightMoveController::aliveStep() {
    Animator* anim = animator.get();
    if (anim && anim->getBool(kDie)) {
        anim->setBool(kDie, false);
        anim->setBool(kFly, true);
    }
    if (DeBuffCheck::stunningCheck(&transform())) return;
    if (hitedStunnedTime != -1) {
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

    float speed = speedMovements;
    if (channeling)
        speed = PlayerMoveController::kChannelSpeed;
    else if (BuffCheck::crushMoveCheck(&transform()))
        speed = PlayerMoveController::kSprintSpeed;
    const float dt = Time::deltaTime();
    Vector3 p = transform().position();
    Vector3 next{p.x + speed * v.x * dt, kPlaneHeight, p.z + speed * v.y * dt};
    if (Rigidbody* body = _rigidbody.get())
        body->movePosition(next);
    else
        transform().setPosition(next);

    if (channeling) return;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    float yaw = 0;
    if (length >= 1e-15f) {
        float cosine = std::clamp(v.y / length, -1.0f, 1.0f);
        yaw = (v.x >= 0 ? 1.0f : -1.0f) * std::acos(cosine) * 180.0f / 3.14159265358979f;
    }
    transform().setRotation(Quat::euler(0, yaw, 0));
}

void DragonKnightMoveController::triggerCheck(Collider& other) {
    if (storyPlaying()) return;
    const std::string& name = other.gameObject().name();
    if (!name.starts_with("HeadCollider_") && !name.starts_with("BodyCollider_")) return;
    std::optional<int32_t> parsed = parseId(std::string_view(name).substr(13));
    if (!parsed) return;
    const int32_t id = *parsed;
    if (!BattleCache::existEnemies(id) || !BattleCache::existAnimator(id)) return;
    Animator* enemy = BattleCache::enemiesAnimator.at(id).get();
    if (!enemy) return;

    AnimatorStateInfo state = enemy->getCurrentAnimatorStateInfo(0);
    bool light = state.isName("Basic Attack") && state.normalizedTime <= 1;
    bool heavy =
        !light && (state.isName("Claw Attack") || state.isName("Flame Attack")) && state.normalizedTime <= 1;
    if (!light && !heavy) return;
    if (DeBuffCheck::physicalDamageCheck(id, &gameObject())) return;

    const float lock = 0.8f * BattleCache::enemiesDic.at(id).phsicalAttackInterval;
    gameObject().addComponent<AddPhysicalDamage>()->param = fmt::format("{}_{}", id, lock);
    if (BuffCheck::protectSheildCheck(&transform())) return;
    if (BuffCheck::undefeatedCheck(&transform())) {
        hitedStunnedTime = -1;
    } else {
        hitedStunnedTime = light ? PlayerMoveController::kLightHitStun : PlayerMoveController::kHeavyHitStun;
        gameObject().addComponent<DisplayHitted>()->hittedStunTime = hitedStunnedTime;
    }
    BuffCheck::totalBuffCheck(&enemy->transform(), &gameObject(), id, 1);
}

void DragonKnightMoveController::onParticleCollision(GameObject& other) {
    if (storyPlaying() || BuffCheck::protectSheildCheck(&transform())) return;
    const std::string& name = other.name();
    for (const SpellKind& kind : kEnemySpells) {
        if (!name.starts_with(kind.prefix)) continue;
        std::optional<int32_t> id = parseId(std::string_view(name).substr(kind.prefix.size()));
        if (!id || !unMagicalDamageDeBuff(name)) continue;
        BattleCache::magicalHurt(*id, 1, kind.factor, 1);
        return;
    }
}

bool DragonKnightMoveController::unMagicalDamageDeBuff(const std::string& magicName) {
    if (DeBuffCheck::magicalDamageCheck(magicName, &gameObject())) return false;
    gameObject().addComponent<AddMagicalDamage>()->magicName = magicName;
    return true;
}

void DragonKnightMoveController::onTriggerExit(Collider& other) {
    if (!other.gameObject().name().starts_with(kPlotWall)) return;
    if (Joystick* left = leftController.get()) left->endDrag();
    CameraFollow::plotNum = 1;
}

void DragonKnightMoveController::onDestroy() {
    if (Joystick* right = rightController.get(); right && right_.token) right->unsubscribe(right_.token);
    right_.token = 0;
}

} // namespace vh
