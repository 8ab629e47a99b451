/*
 * Holds the movement and damage rules that both hero bodies share, working on the object, body and
 * stun variable the caller passes in. Attackers are recognised by object name, a prefix followed
 * by an id, and a hit must pass a marker check before it hurts. The markers are components on the
 * hero, so a touch reported over many physics steps is not counted each time. While
 * CameraFollow::plotNum is not -1 a story plays and neither blows nor spells count.
 */
#include "player/HeroMoveUtil.h"

#include "content/CameraFollow.h"
#include "platform/Collider.h"
#include "platform/Joystick.h"
#include "platform/Rigidbody.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "player/PlayerMoveController.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"
#include "state/DisplayHitted.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <string_view>

namespace vh {

namespace {

struct SpellKind {
    // The closing underscore keeps similar names apart: redFireBallExplosion_7 does not begin with
    // redFireBall_.
    std::string_view prefix;
    float factor;
};
// Tried in this order: the first prefix that matches decides.
constexpr SpellKind kEnemySpells[] = {
    {"FlamesParticleEffect_", 1}, {"redFireBall_", 3}, {"redFireBallExplosion_", 1},
    {"redFireBallFlame_", 1},     {"FireEmbers_", 1},
};

constexpr std::string_view kPlotWall = "PlotInvisibleWall_";
// An enemy's hit colliders: the prefix, then the enemy's id.
constexpr std::string_view kHeadCollider = "HeadCollider_";
constexpr std::string_view kBodyCollider = "BodyCollider_";

bool storyPlaying() {
    return CameraFollow::plotNum != -1;
}

} // namespace

float HeroMoveUtil::stepSpeed(Transform& hero, float speedMovements, bool channeling) {
    // Asked first, so a channel slows the hero even during a sprint.
    if (channeling) return PlayerMoveController::kChannelSpeed;
    if (BuffCheck::crushMoveCheck(&hero)) return PlayerMoveController::kSprintSpeed;
    return speedMovements;
}

void HeroMoveUtil::step(Transform& hero, Rigidbody* body, Vector2 v, float speed, float height, bool turn) {
    const float dt = Time::deltaTime();
    Vector3 p = hero.position();
    // Stick y becomes world z. At speed 8, a full push up and a frame of 0.02 s move the hero 0.16
    // along z.
    Vector3 next{p.x + speed * v.x * dt, height, p.z + speed * v.y * dt};
    if (body)
        body->movePosition(next);
    else
        hero.setPosition(next);

    if (!turn) return;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    float yaw = 0;
    if (length >= 1e-15f) {
        float cosine = std::clamp(v.y / length, -1.0f, 1.0f);
        // acos yields only 0 to 180 degrees, so the sign comes from x: a stick at (-1, 0) gives
        // 90, then -90. The clamp keeps rounding from leaving the range acos accepts.
        yaw = (v.x >= 0 ? 1.0f : -1.0f) * Trig::acos(cosine) * 180.0f / 3.14159265358979f;
    }
    hero.setRotation(Quat::euler(0, yaw, 0));
}

void HeroMoveUtil::enemyContact(GameObject& hero, Collider& other, float& hitedStunnedTime) {
    if (storyPlaying()) return;
    const std::string& name = other.gameObject().name();
    std::optional<std::string_view> idText = StringUtil::afterPrefix(name, kHeadCollider);
    if (!idText) idText = StringUtil::afterPrefix(name, kBodyCollider);
    std::optional<int32_t> parsed = idText ? StringUtil::parseInt(*idText) : std::nullopt;
    if (!parsed) return;
    const int32_t id = *parsed;
    // The lookups by at() below rely on the id being present.
    if (!BattleCache::existEnemies(id) || !BattleCache::existAnimator(id)) return;
    Animator* enemy = BattleCache::enemiesAnimator.at(id).get();
    if (!enemy) return;

    AnimatorStateInfo state = enemy->getCurrentAnimatorStateInfo(0);
    // Only the first play of an attack state hurts.
    bool light = state.isName("Basic Attack") && state.normalizedTime <= 1;
    bool heavy =
        !light && (state.isName("Claw Attack") || state.isName("Flame Attack")) && state.normalizedTime <= 1;
    if (!light && !heavy) return;
    if (DeBuffCheck::physicalDamageCheck(id, &hero)) return;

    const float lock = 0.8f * BattleCache::enemiesDic.at(id).phsicalAttackInterval;
    // An interval of 2 s locks this enemy's blows for 1.6 s. The marker goes on before the shield
    // is asked, so a shielded swing is used up too.
    hero.addComponent<AddPhysicalDamage>()->param = fmt::format("{}_{}", id, lock);
    if (BuffCheck::protectSheildCheck(&hero.transform())) return;
    if (BuffCheck::undefeatedCheck(&hero.transform())) {
        // Also ends a stagger already running; the blow itself still lands below.
        hitedStunnedTime = -1;
    } else {
        hitedStunnedTime = light ? PlayerMoveController::kLightHitStun : PlayerMoveController::kHeavyHitStun;
        hero.addComponent<DisplayHitted>()->hittedStunTime = hitedStunnedTime;
    }
    BuffCheck::totalBuffCheck(&enemy->transform(), &hero, id, 1);
}

void HeroMoveUtil::enemySpell(GameObject& hero, GameObject& spell) {
    // Unlike a blow, a shielded spell leaves no marker and can hurt once the shield is gone.
    if (storyPlaying() || BuffCheck::protectSheildCheck(&hero.transform())) return;
    const std::string& name = spell.name();
    for (const SpellKind& kind : kEnemySpells) {
        std::optional<std::string_view> idText = StringUtil::afterPrefix(name, kind.prefix);
        if (!idText) continue;
        std::optional<int32_t> id = StringUtil::parseInt(*idText);
        if (!id || !unMagicalDamageDeBuff(hero, name)) continue;
        BattleCache::magicalHurt(*id, 1, kind.factor, 1);
        return;
    }
}

bool HeroMoveUtil::unMagicalDamageDeBuff(GameObject& hero, const std::string& magicName) {
    // Checked first, before this hit's own marker exists.
    if (DeBuffCheck::magicalDamageCheck(magicName, &hero)) return false;
    hero.addComponent<AddMagicalDamage>()->magicName = magicName;
    return true;
}

void HeroMoveUtil::storyWallExit(Collider& other, Joystick* left) {
    if (!other.gameObject().name().starts_with(kPlotWall)) return;
    // The drag is ended before the story begins, so the stick does not stay pushed into it.
    if (left) left->endDrag();
    CameraFollow::plotNum = 1;
}

} // namespace vh
