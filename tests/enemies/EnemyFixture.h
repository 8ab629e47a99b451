/*
 * Runs AI components against fighters assembled in code, with time advanced frame by frame. SetUp
 * must come first, because it equips the hero that the base fixture creates. Enemies and guards
 * then follow one path: a record goes into BattleCache, the model is built, its animator is
 * registered under the same id, and the AI component is added last. That id links record,
 * animator, collider names and AI, so they must agree. Tests pass contacts to the AI or let time
 * run, then read the outcome from the records and animator states.
 */
#pragma once
// A battle ground without shipped data: a camera, the hero with his animator and body, and fighters
// built the way the spawner builds them (a "Case4rotation_" pivot, the "Enemy_" instance with its
// animator, solid box, kinematic body and the two hit colliders named after the id), registered in
// the game state.
#include "activities/ExtraBossRewardAction.h"
#include "content/CameraFollow.h"
#include "enemies/CommanderAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EnemyRemoteAI.h"
#include "enemies/PlayerGuradAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Rigidbody.h"
#include "state/AddPhysicalDamage.h"
#include "state/CombatFixture.h"

#include <string>
#include <vector>

namespace vh::test {

// Binary fractions, so timers add up exactly.
constexpr float kFrame = 1.0f / 64;

// A bad controller is reported with EXPECT, since ASSERT cannot be used in a function that returns
// a value; the caller then receives null and the test goes on.
inline std::shared_ptr<const AnimatorController> controllerFrom(const char* json) {
    std::string error;
    auto c = AnimatorController::fromJson(Json::parse(json), "Animators/test", &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// The fighter vocabulary, with attacks shorter than the one-second interval the fixtures use.
inline constexpr const char* kFighterController = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 2, "loop": true},
    {"name": "Walking", "length": 1, "loop": true},
    {"name": "Basic Attack", "length": 0.5, "next": "Idle"},
    {"name": "Claw Attack", "length": 0.5, "next": "Idle"},
    {"name": "Flame Attack", "length": 0.5, "next": "Idle"},
    {"name": "Defend", "length": 0.25, "next": "Idle"},
    {"name": "Die", "length": 1}
  ],
  "parameters": [{"name": "Walk"}, {"name": "Die"}],
  "transitions": [
    {"from": "Any", "to": "Die", "conditions": [{"parameter": "Die"}]},
    {"from": "Idle", "to": "Walking", "conditions": [{"parameter": "Walk"}]},
    {"from": "Walking", "to": "Idle", "conditions": [{"parameter": "Walk", "value": false}]}
  ]
})";

// The attack falls back to idle after half a second, so a swing ends without further input.
inline constexpr const char* kHeroController = R"({
  "defaultState": "arthur_idle_01",
  "states": [
    {"name": "arthur_idle_01", "length": 1, "loop": true},
    {"name": "arthur_attack_01", "length": 0.5, "next": "arthur_idle_01"}
  ]
})";

// A derived fixture that overrides SetUp has to call this one before using hero or heroAnimator.
class EnemyFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        heroAnimator = hero->addComponent<Animator>();
        heroAnimator->setController(controllerFrom(kHeroController));
        // With the hero at the origin, a fighter placed at x 0 has its z as its distance from him.
        hero->transform().setPosition({0, 0, 0});
        auto* box = hero->addComponent<BoxCollider>();
        // Two units high and centred at y 1, the box spans 0 to 2, which puts the object's origin
        // at the feet.
        box->size = {1, 2, 1};
        box->center = {0, 1, 0};
        auto* body = hero->addComponent<Rigidbody>();
        // Kinematic and without gravity, the body needs no ground to stand on.
        body->isKinematic = true;
        body->useGravity = false;
    }
    void TearDown() override { CombatFixture::TearDown(); }

    // Offence 300, defence 40 and health 1000, so a blow between two such fighters costs 300 - 40
    // = 260. Level 3 is what makes a kill worth 25 * 3 = 75 experience.
    static HeroBaseVO record(int32_t id, const std::string& name = "Ghoul") {
        HeroBaseVO r = fighter(id, 300, 40, 1000);
        r.name = name;
        r.speed = 2;
        r.phsicalAttackInterval = 1;
        r.level = 3;
        return r;
    }

    // The model instance as the spawner leaves it; `hitBox` sizes both hit colliders.
    GameObject* model(const std::string& name, int32_t id, Vector3 at, Vector3 hitBox = {1, 1, 1}) {
        GameObject* pivot = engine.createGameObject("Case4rotation_AreaTrigger1_" + std::to_string(id));
        GameObject* go = engine.createGameObject(name);
        go->transform().setParent(&pivot->transform());
        // Set after parenting and in world space, so the fighter stands at the given point
        // wherever its pivot is.
        go->transform().setPosition(at);
        auto* ani = go->addComponent<Animator>();
        ani->setController(controllerFrom(kFighterController));
        auto* solid = go->addComponent<BoxCollider>();
        solid->size = {1, 2, 1};
        solid->center = {0, 1, 0};
        auto* body = go->addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        // The id at the end of the name tells the struck side whose blow it is: a contact with
        // "HeadCollider_310" is judged by enemy 310's record and animator.
        for (const char* part : {"HeadCollider_", "BodyCollider_"}) {
            GameObject* c = engine.createGameObject(part + std::to_string(id));
            c->transform().setParent(&go->transform(), false);
            c->transform().setLocalPosition({0, 1, 0});
            auto* box = c->addComponent<BoxCollider>();
            // Triggers report an overlap without blocking, unlike the solid box on the parent.
            box->isTrigger = true;
            box->size = hitBox;
        }
        return go;
    }

    // A record with id 0 counts as not given and is replaced by the default one. For any other,
    // the id argument overwrites the record's own, so the two cannot differ.
    template <class AI> AI* spawn(int32_t id, Vector3 at, HeroBaseVO r = {}) {
        if (r.id == 0) r = record(id);
        r.id = id;
        // Record and animator are in place before the AI exists, so its first tick can find both.
        BattleCache::setEnemies(r);
        GameObject* go = model("Enemy_AreaTrigger1_" + std::to_string(id), id, at);
        BattleCache::setAnimatorList(id, go->getComponent<Animator>());
        AI* ai = go->addComponent<AI>();
        ai->enemyId = id;
        return ai;
    }

    // The guard's id is fixed, so a test can have one guard record at a time. It goes into the
    // guard tables, not the enemy ones, which is why hp does not serve for it.
    PlayerGuradAI* summonGuard(Vector3 at, float range = 9) {
        HeroBaseVO g = record(100000, "Guardian Knight");
        g.range = range;
        g.speed = 4;
        BattleCache::guardDic.set(100000, g);
        GameObject* go = model("PlayerGuard_Player_100000", 100000, at);
        BattleCache::guardAnimator.set(100000, go->getComponent<Animator>());
        auto* ai = go->addComponent<PlayerGuradAI>();
        ai->guardId = 100000;
        return ai;
    }

    // A scene object whose contact the fighter receives, as the physics world reports it.
    Collider& toucher(const std::string& name) {
        // Left at its default place: tests hand the collider straight to the AI's contact methods,
        // so the name matters and the position does not.
        GameObject* go = engine.createGameObject(name);
        auto* box = go->addComponent<BoxCollider>();
        box->isTrigger = true;
        return *box;
    }

    // Playing from time 0 restarts a swing already under way, so repeated calls keep the hero
    // attacking beyond half a second.
    void swing() { heroAnimator->play("arthur_attack_01", 0, 0); }
    // The Animator must sit on the component's own object, as model arranges; the result is
    // dereferenced unchecked.
    static Animator& animatorOf(const Component& c) { return *c.gameObject().getComponent<Animator>(); }
    static std::string stateOf(const Component& c) {
        return animatorOf(c).getCurrentAnimatorStateInfo(0).name;
    }
    static int32_t hp(int32_t id) { return BattleCache::enemiesDic.at(id).valueHP; }
    // Each landed or shielded blow leaves one such component until its lock runs out.
    static int32_t markers(const Component& c) {
        return static_cast<int32_t>(c.gameObject().getComponents<AddPhysicalDamage>().size());
    }
    bool logged(std::string_view fragment) { return engine.log().contains(fragment); }
    // Rounds to the nearest whole frame: 1.1 s is 70.4 frames, so 70 run, or 1.09375 s. Checks
    // close to a time limit need at least a frame of margin.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f), kFrame); }

    Animator* heroAnimator = nullptr;
};

} // namespace vh::test
