/*
 * Works out reach, movement, incoming hits, kill rewards and the floating label for fighters whose
 * state stays in the callers' own fields. A hit runs through a fixed order: filter by story and
 * collider name, ask DeBuffCheck whether the attacker's marker is still on the fighter, add a new
 * marker, then hand over to BuffCheck. The marker must come after the check, or each hit would
 * block itself. Flinching is passed back through the hitedStunnedTime pointer, which the frame's
 * update counts down. The hero and the guard are looked up afresh on each contact, so either may
 * be absent.
 */
#include "enemies/EnemyCommon.h"

#include "activities/ExtraBossRewardAction.h"
#include "activities/IllustratedBook.h"
#include "content/CameraFollow.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "items/ItemDropUtil.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Debug.h"
#include "platform/Gui.h"
#include "platform/MeshCollider.h"
#include "platform/StringUtil.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DeBuffCheck.h"
#include "state/ExpUtil.h"
#include "state/HPMPLineUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vh {

// Compare by text when testing a state, but keep these as single objects: the frame's update
// recognises a basic attack by the address of kBasicAttack, so returning a copy from attackForStep
// would break its flinch rule.
const std::string EnemyCommon::kBasicAttack = "Basic Attack";
const std::string EnemyCommon::kClawAttack = "Claw Attack";
const std::string EnemyCommon::kFlameAttack = "Flame Attack";
const std::string EnemyCommon::kDefend = "Defend";
const std::string EnemyCommon::kDie = "Die";
const std::string EnemyCommon::kWalkParam = "Walk";
const std::string EnemyCommon::kDieParam = "Die";
const std::string EnemyCommon::kHeroAttack = "arthur_attack_01";

namespace {

// The sword and shield names must match whole. The arrow name is also used as a prefix, and an
// exact match then picks the longer lock.
constexpr std::string_view kPlayerMagic = "Player_magic-";
constexpr std::string_view kSword = "PlayerSwordCollider";
constexpr std::string_view kSheild = "PlayerSheildCollider";
constexpr std::string_view kArrow = "PlayerArrowCollider";

// A plotNum of -1 means no story scene is running; any other value makes both hit handlers ignore
// the hit.
bool storyPlaying() {
    return CameraFollow::plotNum != -1;
}

Animator* heroAnimator(Transform* hero) {
    return hero ? hero->gameObject().getComponent<Animator>() : nullptr;
}

} // namespace

bool EnemyCommon::playing(const AnimatorStateInfo& state, const std::string& name) {
    return state.normalizedTime <= 1 && state.name == name;
}

bool EnemyCommon::heavyAttacking(const AnimatorStateInfo& state) {
    return playing(state, kClawAttack) || playing(state, kFlameAttack);
}

bool EnemyCommon::attacking(const AnimatorStateInfo& state) {
    return playing(state, kBasicAttack) || heavyAttacking(state);
}

// On failure id keeps its old value, so callers must test the result before using it.
bool EnemyCommon::parseId(std::string_view text, int32_t& id) {
    std::optional<int32_t> parsed = StringUtil::parseInt(text);
    if (parsed) id = *parsed;
    return parsed.has_value();
}

// Both prefixes are 13 characters long, so one substr serves either: "BodyCollider_27" leaves
// "27". A prefix of another length would need its own cut.
bool EnemyCommon::hitColliderId(std::string_view name, int32_t& id) {
    if (!name.starts_with(kHeadCollider) && !name.starts_with(kBodyCollider)) return false;
    return parseId(name.substr(kHeadCollider.size()), id);
}

// The result is used as a range by inReach, which compares it with a squared distance. A box 3 by
// 4 units on the ground with boxFactor 3 gives 3 * 5 = 15, a real reach of about 3.9 units.
// Without a hero, distances are measured from the fighter itself.
float EnemyCommon::reachFromHitColliders(const GameObject& self, float boxFactor, float meshFactor,
                                         float fallback) {
    const Transform* hero = PlayerSelectController::player.get();
    const Vector3 heroAt = hero ? hero->position() : self.transform().position();
    auto isHitPart = [](const GameObject& go) {
        // There is no underscore in these prefixes, so parts without a fighter id count towards
        // reach too.
        return go.name().starts_with("HeadCollider") || go.name().starts_with("BodyCollider");
    };
    // Strictly nearer replaces, so the first of equals wins.
    const BoxCollider* nearestBox = nullptr;
    // Shared by both searches. The mesh loop runs only when no box was found, so best is still
    // unset there and the null test on nearestMesh lets the first mesh in.
    float best = 0;
    for (BoxCollider* box : self.getComponentsInChildren<BoxCollider>(true)) {
        if (!isHitPart(box->gameObject())) continue;
        float d = Vec3::sqrHorizontalDistance(box->transform().position(), heroAt);
        if (!nearestBox || d < best) nearestBox = box, best = d;
    }
    if (nearestBox) {
        Vector3 s = nearestBox->transform().lossyScale();
        // The collider's size is in local units, so it is scaled per axis before the diagonal is
        // taken; height plays no part.
        float x = nearestBox->size.x * s.x, z = nearestBox->size.z * s.z;
        return boxFactor * std::sqrt(x * x + z * z);
    }
    const MeshCollider* nearestMesh = nullptr;
    for (MeshCollider* mesh : self.getComponentsInChildren<MeshCollider>(true)) {
        if (!isHitPart(mesh->gameObject())) continue;
        float d = Vec3::sqrHorizontalDistance(mesh->transform().position(), heroAt);
        if (!nearestMesh || d < best) nearestMesh = mesh, best = d;
    }
    if (nearestMesh) {
        Vector3 s = nearestMesh->transform().lossyScale();
        Vector3 corner = nearestMesh->bounds().max();
        float x = corner.x * s.x, z = corner.z * s.z;
        return meshFactor * std::sqrt(x * x + z * z);
    }
    return fallback;
}

void EnemyCommon::faceYaw(Transform& self, Vector3 target) {
    Vector3 d = target - self.position();
    d.y = 0;
    // Standing on the target: keep the current facing rather than snap to the world's forward.
    const float length2 = d.x * d.x + d.z * d.z;
    if (length2 < 1e-10f) return;
    // Already upright and facing it (a straight chase, a standing fight): leave the pose untouched,
    // so neither the turn nor anything below it is recomputed.
    const Quaternion now = self.rotation();
    const Vector3 forward = now * Vec3::forward, up = now * Vec3::up;
    // Cosine of the angle between the facing and the target direction; 0.999999 is about 0.08
    // degrees. The separate test on up is needed because a fighter rolled sideways can still point
    // straight at its target.
    const float along = (forward.x * d.x + forward.z * d.z) / std::sqrt(length2);
    if (up.y > 0.999999f && along > 0.999999f) return;
    self.setRotation(Quat::lookRotation(d));
}

bool EnemyCommon::inReach(Vector3 self, Vector3 target, float range) {
    return Vec3::sqrHorizontalDistance(self, target) <= range;
}

void EnemyCommon::walkToward(Transform& self, Vector3 target, float step) {
    const Vector3 from = self.position();
    const Vector3 to = Vec3::moveTowards(from, target, step);
    const Transform* parent = self.parent();
    // The last step sets the world position directly, so the fighter lands exactly on the target
    // without rounding from the local conversion.
    if (!parent || to == target) {
        self.setPosition(to);
        return;
    }
    // A step in the pivot's frame: its rotation and scale are cached, where setPosition would invert
    // its whole matrix every frame for every walker.
    const Vector3 scale = parent->lossyScale();
    // A zero scale on any axis would make the division below produce infinities or NaN.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) {
        self.setPosition(to);
        return;
    }
    // The world step is turned back by the parent's rotation, then divided by its scale: under a
    // parent scaled by 2, a step of 1 unit becomes 0.5 locally.
    const Vector3 local = glm::inverse(parent->rotation()) * (to - from) / scale;
    self.setLocalPosition(self.localPosition() + local);
}

void EnemyCommon::setWalk(Animator& animator, bool walk) {
    if (animator.getBool(kWalkParam) != walk) animator.setBool(kWalkParam, walk);
}

// Each character takes 50/15 off the offset: an empty name gives 50, 5 characters about 33, 15
// give 0, and longer names go negative and start left of the bar.
float EnemyCommon::labelWidth(const std::string& name) {
    return 50 * std::min(1 - static_cast<float>(name.size()) / 15, 1.0f);
}

void EnemyCommon::loadHealthBarImages(const Texture2D*& hp, const Texture2D*& frame) {
    hp = EnemyTextModuleCache::getCommonTextureByPath(kHpLine);
    frame = EnemyTextModuleCache::getCommonTextureByPath(kHpFrame);
}

// Height on screen follows depth, not the projected y: depth 10 puts the bar at 460 and depth 20
// at 330. The three rectangles are written back to the caller's fields.
void EnemyCommon::drawFloatingLabel(Gui& gui, const Transform& self, const HeroBaseVO& record, float width,
                                    const Texture2D* hp, const Texture2D* frame, Rect& healthBar,
                                    Rect& healthFrame, Rect& nameText) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 p = camera->worldToScreenPoint(self.position());
    float x0 = p.x - 45, y0 = 590 - 13 * p.z;
    healthFrame = {x0, y0, 100, 10};
    healthBar = {x0, y0,
                 100 * HPMPLineUtil::drawLineFactor(static_cast<float>(record.valueHP),
                                                    static_cast<float>(record.limitHP)),
                 10};
    nameText = {x0 + width, y0 - 20, 100, 20};
    // The frame goes first so that the health bar is drawn over it.
    gui.drawTexture(healthFrame, frame);
    gui.drawTexture(healthBar, hp);
    gui.label(nameText, record.name);
}

// Packs both values into one string, so the hero's sword gives "1_0.4". It doesn't look for an
// earlier marker; callers must ask physicalDamageCheck first.
void EnemyCommon::markPhysical(GameObject& target, int32_t fromId, float seconds) {
    target.addComponent<AddPhysicalDamage>()->param = fmt::format("{}_{}", fromId, seconds);
}

bool EnemyCommon::markMagical(GameObject& target, const std::string& magicName) {
    if (DeBuffCheck::magicalDamageCheck(magicName, &target)) return false;
    target.addComponent<AddMagicalDamage>()->magicName = magicName;
    return true;
}

// Needs self and hitedStunnedTime to be set; takeContactHit checks both. The value -1 means not
// flinching, so the two early exits also end a flinch already under way. Otherwise "Defend"
// restarts from its beginning, cutting off a basic attack.
void EnemyCommon::flinch(const HitTarget& t) {
    if (BuffCheck::undefeatedCheck(&t.self->transform())) {
        *t.hitedStunnedTime = -1;
        return;
    }
    if (t.animator && heavyAttacking(t.animator->getCurrentAnimatorStateInfo(0))) {
        // Heavy attacks are not interrupted.
        *t.hitedStunnedTime = -1;
        return;
    }
    if (t.animator) t.animator->play(kDefend, 0, 0);
    *t.hitedStunnedTime = kFlinch;
}

void EnemyCommon::takeContactHit(const HitTarget& t, GameObject& other) {
    if (storyPlaying() || !t.self || !t.hitedStunnedTime) return;
    if (t.animator && t.animator->getBool(kDieParam)) return;
    GameObject& self = *t.self;
    Transform* hero = PlayerSelectController::player.get();
    const std::string& name = other.name();

    // The guard's hit colliders and its flying sword carry the guard's id.
    if (name.starts_with(kHeadCollider) || name.starts_with(kBodyCollider)) {
        int32_t guardId = 0;
        if (!hitColliderId(name, guardId)) return;
        const HeroBaseVO* guard = BattleCache::guardDic.find(guardId);
        const Ref<Animator>* guardAnimator = BattleCache::guardAnimator.find(guardId);
        if (!guard || !guardAnimator || !*guardAnimator) return;
        AnimatorStateInfo state = (*guardAnimator)->getCurrentAnimatorStateInfo(0);
        // A touch counts only while the guard's attack animation is in its first run, so merely
        // brushing against the guard does nothing.
        const bool basic = playing(state, kBasicAttack);
        if (!basic && !heavyAttacking(state)) return;
        if (basic && t.stepsBack) BuffCheck::stepBackCheck(&self.transform(), t.stepBackTarget);
        if (DeBuffCheck::physicalDamageCheck(guardId, &self)) return;
        // The lock covers 80% of the guard's attack interval: with an interval of 3 s it lasts 2.4
        // s, so one swing can't hit again through further contacts, yet the marker runs out before
        // the interval does.
        markPhysical(self, guardId, 0.8f * guard->phsicalAttackInterval);
        if (basic) flinch(t);
        BuffCheck::totalBuffCheck(hero, &self, guardId, t.enemyId);
        return;
    }

    // Sword and shield hits need the hero's swing to be playing; arrows don't, since they land
    // after leaving the hero.
    Animator* heroAni = heroAnimator(hero);
    const bool swing = heroAni && playing(heroAni->getCurrentAnimatorStateInfo(0), kHeroAttack);
    const bool sword = swing && name == kSword;
    if (sword || name.starts_with(kArrow)) {
        if (t.stepsBack) BuffCheck::stepBackCheck(&self.transform(), t.stepBackTarget);
        // Id 1 stands for the hero with every weapon here, so a sword hit also blocks the shield,
        // and the other way round, until the lock runs out.
        if (DeBuffCheck::physicalDamageCheck(1, &self)) return;
        // A loosed arrow locks longer than the flying swords, which pass through and hit again.
        const float lock = sword ? kSwordLock : (name == kArrow ? kArrowLock : kFlyingSwordLock);
        markPhysical(self, 1, lock);
        flinch(t);
        BuffCheck::totalBuffCheck(hero, &self, t.enemyId);
    } else if (swing && name == kSheild && !DeBuffCheck::physicalDamageCheck(1, &self)) {
        // A shield blow takes the sword's lock but causes neither a flinch nor a step back.
        markPhysical(self, 1, kSwordLock);
        BuffCheck::totalBuffCheck(hero, &self, t.enemyId);
    }
}

void EnemyCommon::takeSpellHit(const HitTarget& t, GameObject& other) {
    if (storyPlaying() || !t.self) return;
    const std::string& name = other.name();
    if (!name.starts_with(kPlayerMagic)) return;
    GameObject& self = *t.self;
    if (t.stepsBack) BuffCheck::stepBackCheck(&self.transform(), t.stepBackTarget);
    // The marker goes on before the name is parsed, so a spell with a malformed name is still used
    // up on this fighter.
    if (!markMagical(self, name)) return;
    // kind "_" factor "_" 1: the second piece is the spell's damage factor.
    std::string_view rest = std::string_view(name).substr(kPlayerMagic.size());
    // For "Player_magic-a_1.5_1" the rest is "a_1.5_1", the underscores are at 1 and 5, and the
    // three characters between them give 1.5. The kind itself must not contain an underscore.
    size_t first = rest.find('_');
    if (first == std::string_view::npos) return;
    size_t second = rest.find('_', first + 1);
    if (second == std::string_view::npos) return;
    std::string_view factorText = rest.substr(first + 1, second - first - 1);
    // A factor that is not a number deals nothing rather than a guess.
    std::optional<float> factor = StringUtil::parseFloat(factorText);
    if (!factor) return;
    BuffCheck::magicAttackBuffCheck(PlayerSelectController::player.get(), &self, t.enemyId, *factor);
}

// The frame's start calls this once and gives up; until the removal, its update returns early
// because the record lookup fails.
void EnemyCommon::missingRecord(GameObject& self, const char* kind, int32_t id) {
    Debug::logWarning(
        fmt::format("{}: no {} record under id {}; the object is removed", self.name(), kind, id));
    Object::destroy(&self, 2);
}

void EnemyCommon::disableOwnBox(GameObject& self) {
    if (BoxCollider* box = self.getComponent<BoxCollider>(); box && box->enabled()) box->setEnabled(false);
}

// The mission list doubles as the memory of pages already shown, so a repeated code returns before
// anything opens.
void EnemyCommon::bookEntry(const std::string& code) {
    auto& mission = BattleCache::mission;
    if (std::find(mission.begin(), mission.end(), code) != mission.end()) return;
    mission.push_back(code);
    ExtraBossRewardAction::open(IllustratedBook::getBookId(code));
}

// Nothing here guards against a second payment; the caller must, as the frame does with isExped. A
// null bookCode gives an elite its drops without a book page.
void EnemyCommon::payKill(Transform& self, int32_t level, bool elite, const char* bookCode) {
    ExpUtil::getExp(level);
    if (elite) {
        ItemDropUtil::dropItems(&self, true, 3);
        if (bookCode) bookEntry(bookCode);
    } else {
        ItemDropUtil::dropItems(&self, false);
    }
}

} // namespace vh
