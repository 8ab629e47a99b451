/*
 * Puts a trap with a trigger box among enemies, moves them in and out by setting their positions,
 * and checks what contact does to their records. One trap lowers defences for the length of a
 * stay, the other strikes while contact lasts, on a cooldown. Both are destroyed once their
 * expireTime has passed, which a Ref taken at the start shows. A few frames follow each move,
 * because contacts are only noticed when physics steps.
 */
#include "effects/SpellFixture.h"

#include "effects/AutoAttackTrick.h"
#include "effects/ReduceDefenceTrick.h"
#include "platform/Animator.h"

#include <memory>

using namespace vh;
using namespace vh::test;

namespace {

class KnightTricks : public SpellFixture {
protected:
    // A trap standing at the origin with a trigger box of `size`.
    template <class T> T* trap(const char* name, Vector3 size, float expireTime) {
        GameObject* go = engine.createGameObject(name);
        go->transform().setParent(&fighters->transform());
        auto* box = go->addComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        T* t = go->addComponent<T>();
        t->expireTime = expireTime;
        return t;
    }
    // Returns one number for both defences and fails if they differ, so a trap that changed only
    // one of them is caught here. The record must exist, since the lookup is dereferenced; for a
    // removed enemy ask contains() instead.
    static int32_t defences(int32_t id) {
        const HeroBaseVO& e = *BattleCache::enemiesDic.find(id);
        EXPECT_EQ(e.magicalDeffense, e.phsicalDeffense);
        return e.magicalDeffense;
    }
};

} // namespace

TEST_F(KnightTricks, TheCircleLowersDefencesOncePerStayAndGivesThemBack) {
    auto* circle = trap<ReduceDefenceTrick>("Skill_2_rdArmor_trick", {4, 4, 4}, 10);
    circle->reduce_defence_value = 90; // gift level 3
    Ref<GameObject> alive(&circle->gameObject());
    GameObject* inside = foe(5, {0, 0, 0}, 100);
    GameObject* leaving = foe(6, {1, 0, 0}, 100);
    foe(7, {1, 0, 1}, 100);
    GameObject* outside = foe(8, {20, 0, 0}, 100);
    frames(3, kFrame);
    EXPECT_EQ(defences(5), 10) << "lowered once, not every step it stays";
    EXPECT_EQ(defences(6), 10);
    EXPECT_EQ(defences(8), 100);

    leaving->transform().setPosition({20, 0, 5});
    frames(2, kFrame);
    EXPECT_EQ(defences(6), 100) << "back exactly on stepping out";
    // A second stay takes 90 from 100 again. This works only if stepping out also made the circle
    // forget the enemy.
    leaving->transform().setPosition({1, 0, 0});
    frames(2, kFrame);
    EXPECT_EQ(defences(6), 10) << "lowered again on coming back";

    // Killed while inside: gone from the game state, skipped when the circle ends.
    BattleCache::enemiesDic.remove(7);
    (void)inside;
    (void)outside;
    // Foe 7's object still stands in the box although its record is gone, so the ending circle
    // meets an enemy it cannot look up. It must neither fail on it nor create the record anew.
    frames(framesOf(10), kFrame);
    EXPECT_FALSE(alive);
    EXPECT_EQ(defences(5), 100);
    EXPECT_EQ(defences(6), 100);
    EXPECT_FALSE(BattleCache::enemiesDic.contains(7));
}

TEST_F(KnightTricks, TheIllusionStrikesOnFirstContactThenEveryCooldownOfContactAndFades) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"arthur_idle_01", 1, true, ""});
    controller->states.push_back({"arthur_attack_01", 0.5f, false, "arthur_idle_01"});
    auto* illusion = trap<AutoAttackTrick>("Skill_3_attack_trick", {2.5f, 3, 3.5f}, 15);
    auto* ani = illusion->gameObject().addComponent<Animator>();
    ani->setController(controller);
    illusion->illusionAni = ani;
    Ref<GameObject> alive(&illusion->gameObject());
    GameObject* enemy = foe(5, {0, 0, 0});

    frames(4, kFrame); // the first contact stay comes with the second physics step
    const int32_t first = lost(5);
    EXPECT_GT(first, 0) << "the cooldown starts at 0";
    // The attack state lasts 0.5 s, or 32 frames, so after four frames it is still the current
    // one.
    EXPECT_EQ(ani->getCurrentAnimatorStateInfo(0).name, "arthur_attack_01");
    // Four frames are 0.0625 s, so a cooldown of 1.8 s set by the strike can have fallen to 1.7375
    // at the lowest.
    EXPECT_GT(illusion->autoAttackCD, 1.7f);

    // Away from the enemy the cooldown stands still.
    enemy->transform().setPosition({30, 0, 0});
    // One frame lets the contact end before the cooldown is noted. The three seconds that follow
    // are longer than the whole cooldown, so one that ran on without contact would show.
    frames(1, kFrame);
    const float held = illusion->autoAttackCD;
    frames(framesOf(3), kFrame);
    EXPECT_FLOAT_EQ(illusion->autoAttackCD, held);
    enemy->transform().setPosition({0, 0, 0});
    frames(framesOf(1.7f), kFrame);
    EXPECT_EQ(lost(5), first);
    // With the 109 frames before, these 20 make about 2.02 s of contact. That is enough to use up
    // the held rest but too short for a third strike, so the loss is exactly twice the first.
    frames(framesOf(0.3f), kFrame);
    EXPECT_EQ(lost(5), 2 * first) << "the second strike after 1.8 s of contact";

    frames(framesOf(15), kFrame);
    EXPECT_FALSE(alive);
}
