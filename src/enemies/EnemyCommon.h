#pragma once
// What every fighter of the enemy side shares: the animation vocabulary of its model, the reach taken
// from its hit colliders, facing and walking, the hits it takes from the hero's sword, shield, arrows
// and spells and from the guard, the kill rewards and the floating health bar and name.
//
// Ordinary enemies, elites, bosses and dragons call these with their own fields, so one rule lives in
// one place. Nothing here allocates on the per-frame path; hits and deaths may.
#include "platform/GameObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vh {

class Animator;
class Gui;
struct AnimatorStateInfo;
struct HeroBaseVO;
struct Texture2D;

class EnemyCommon {
public:
    // Animation states and parameters of every fighter model.
    static const std::string kBasicAttack;
    static const std::string kClawAttack;
    static const std::string kFlameAttack;
    static const std::string kDefend;
    static const std::string kDie;
    static const std::string kWalkParam;
    static const std::string kDieParam;
    // The hero's swing, in both of the hero's forms.
    static const std::string kHeroAttack;

    // Texture paths of the floating health bar.
    static constexpr const char* kHpLine = "sprite/Gui_parts/Hp_line";
    static constexpr const char* kHpFrame = "sprite/Gui_parts/Hp_frame";

    // Hit collider name prefixes; the fighter id follows them.
    static constexpr std::string_view kHeadCollider = "HeadCollider_";
    static constexpr std::string_view kBodyCollider = "BodyCollider_";
    static constexpr float kSwordLock = 0.4f;
    static constexpr float kArrowLock = 0.3f;
    static constexpr float kFlyingSwordLock = 0.1f;
    static constexpr float kFlinch = 0.1f;

    // A state plays while it is the current state and has not yet run through once.
    static bool playing(const AnimatorStateInfo& state, const std::string& name);
    static bool heavyAttacking(const AnimatorStateInfo& state);
    static bool attacking(const AnimatorStateInfo& state);

    // A whole decimal number filling all of `text`.
    static bool parseId(std::string_view text, int32_t& id);
    // The fighter id written after "HeadCollider_" or "BodyCollider_"; false for other names or when
    // the rest is not a whole number.
    static bool hitColliderId(std::string_view name, int32_t& id);

    // Reach from the hit colliders below `self`: of the boxes named "HeadCollider…"/"BodyCollider…"
    // the one nearest the hero on the ground gives boxFactor × its ground diagonal in world units;
    // without such a box, mesh colliders give meshFactor × the ground length of their bounds' far
    // corner. Without either, `fallback`.
    static float reachFromHitColliders(const GameObject& self, float boxFactor, float meshFactor,
                                       float fallback);

    // Turns to face `target` about the vertical axis only.
    static void faceYaw(Transform& self, Vector3 target);
    // Squared ground distance within `range` (a range of 4 reaches 2 units).
    static bool inReach(Vector3 self, Vector3 target, float range);
    // Moves straight toward `target` by at most `step`, landing on it when closer.
    static void walkToward(Transform& self, Vector3 target, float step);
    static void setWalk(Animator& animator, bool walk);

    // The horizontal offset of the name label: shorter names sit further right.
    static float labelWidth(const std::string& name);
    static void loadHealthBarImages(const Texture2D*& hp, const Texture2D*& frame);
    // The health bar, its frame and the name over the fighter, through the main camera.
    static void drawFloatingLabel(Gui& gui, const Transform& self, const HeroBaseVO& record, float width,
                                  const Texture2D* hp, const Texture2D* frame, Rect& healthBar,
                                  Rect& healthFrame, Rect& nameText);

    // Puts the one-swing marker of attacker `fromId` on `target` for `seconds`.
    static void markPhysical(GameObject& target, int32_t fromId, float seconds);
    // True, after marking `target` with the spell's name, when that spell had not hit it yet.
    static bool markMagical(GameObject& target, const std::string& magicName);

    // What a hit on a fighter needs to know about it. `stepBackTarget` is set for fighters that step
    // back from blows (the commander).
    struct HitTarget {
        GameObject* self = nullptr;
        int32_t enemyId = 0;
        Animator* animator = nullptr;
        float* hitedStunnedTime = nullptr;
        bool stepsBack = false;
        Transform* stepBackTarget = nullptr;
    };
    // A contact of `other` (the guard's hit colliders or flying sword, the hero's sword, shield or
    // arrows) with the fighter: the one-swing markers, the flinch rule and the damage.
    static void takeContactHit(const HitTarget& target, GameObject& other);
    // A particle of the hero's spells: one hit per spell object, its factor read from its name.
    static void takeSpellHit(const HitTarget& target, GameObject& other);
    // Unless made undefeated or in a heavy attack, the fighter plays "Defend" and flinches briefly.
    static void flinch(const HitTarget& target);

    // A fighter without its record: says which object it is and removes it 2 seconds later.
    static void missingRecord(GameObject& self, const char* kind, int32_t id);
    // Disables the fighter's own solid box so nothing touches the corpse.
    static void disableOwnBox(GameObject& self);
    // The first kill with a book code: record it and present the pages it unlocks.
    static void bookEntry(const std::string& code);
    // Experience, then drops (elite drops and the book page for elites and the commander).
    static void payKill(Transform& self, int32_t level, bool elite, const char* bookCode);
};

} // namespace vh
