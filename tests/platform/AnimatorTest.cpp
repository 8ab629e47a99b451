/*
 * Runs animators through engine ticks and checks which state they are in and how far along it they
 * are. The fixture gives one game object a controller with looping, one-shot and follow-up states,
 * and tests act on it by setting parameters or by calling play and crossFade. Parameter changes
 * take effect only when a tick evaluates the transitions, whereas play and crossFade change the
 * current state at once. Times are normalised, meaning seconds divided by the state's length, so a
 * 0.25 s tick moves a 0.5 s state by 0.5.
 */
#include "platform/Animator.h"
#include "platform/AnimationSystem.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {

// Lengths and frame times are binary fractions, so normalised times compare exactly.
const char* kHero = R"({
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Walk", "length": 0.5, "loop": true},
    {"name": "Attack", "length": 0.5, "next": "Idle"},
    {"name": "Hit", "length": 0.25, "next": "Idle"},
    {"name": "Defend", "length": 1},
    {"name": "Die", "length": 1}
  ],
  "parameters": [
    {"name": "Walk"}, {"name": "Dead"}, {"name": "Hit", "type": "trigger"}
  ],
  "transitions": [
    {"from": "Any", "to": "Die", "conditions": [{"parameter": "Dead"}]},
    {"from": "Die", "to": "Idle", "conditions": [{"parameter": "Dead", "value": false}]},
    {"from": "Any", "to": "Hit", "conditions": [{"parameter": "Hit"}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "value": false}]},
    {"from": "Attack", "to": "Walk", "conditions": [{"parameter": "Walk"}], "exitTime": 0.75}
  ]
})";

// A refused controller is reported as a test failure with its error text, but null is still
// returned and the test goes on.
std::shared_ptr<const AnimatorController> controllerFrom(const std::string& text) {
    std::string error;
    auto c = AnimatorController::fromJson(Json::parse(text), "Animators/hero", &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// An engine with one "Player" object whose animator has already been given the hero controller, so
// each test begins in its default state.
class AnimatorTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine already exists when the object
    // is created. Keep it a member rather than creating it in here after the object.
    AnimatorTest() {
        go = GameObject::create("Player");
        animator = go->addComponent<Animator>();
        animator->setController(controllerFrom(kHero));
    }
    void frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    std::string state() const { return animator->getCurrentAnimatorStateInfo(0).name; }
    float time() const { return animator->getCurrentAnimatorStateInfo(0).normalizedTime; }

    Engine engine;
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

} // namespace

// Time is not wrapped for a looping state: six ticks of 0.25 s over a length of 1 read 1.5, not
// 0.5.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsPastOne) {
    EXPECT_EQ(state(), "Idle");
    frames(6);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FLOAT_EQ(time(), 1.5f); // halfway through the second loop
    AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_TRUE(info.loop);

    // Speed scales the tick: two ticks of 0.25 s at half speed add 0.25, taking 1.5 to 1.75.
    animator->speed = 0.5f;
    frames(2);
    EXPECT_FLOAT_EQ(time(), 1.75f);
}

TEST_F(AnimatorTest, OneShotThatStaysKeepsCountingAndAnyStateDoesNotRestartIt) {
    animator->setBool("Dead", true);
    // The tick that takes a transition leaves the new state at 0; its own 0.25 s is not credited
    // to "Die". The next five ticks then give 1.25.
    frames(1);
    EXPECT_EQ(state(), "Die");
    EXPECT_FLOAT_EQ(time(), 0);
    // "Dead" stays true all the while, so the transition from any state keeps matching. Reaching
    // 1.25 shows that it does not re-enter the state it is already in.
    frames(5);
    EXPECT_EQ(state(), "Die");
    EXPECT_FLOAT_EQ(time(), 1.25f);

    animator->setBool("Dead", false);
    frames(1);
    EXPECT_EQ(state(), "Idle");
}

TEST(AnimatorSelfTransition, AnyStateReentersOnlyWhenAllowed) {
    struct Case {
        bool canTransitionToSelf;
        float timeAfterThreeFrames;
    };
    // The first tick enters "Die" at 0. Without self transitions the next three ticks add up to
    // 0.75; with them the state is entered anew on each tick and stays at 0.
    for (Case c : {Case{false, 0.75f}, Case{true, 0.0f}}) {
        Engine engine;
        std::string text = R"({"states": [{"name": "Idle"}, {"name": "Die"}],
          "parameters": [{"name": "Dead", "default": true}],
          "transitions": [{"from": "Any", "to": "Die", "conditions": [{"parameter": "Dead"}],
                           "canTransitionToSelf": )" +
                           std::string(c.canTransitionToSelf ? "true" : "false") + "}]}";
        auto* a = GameObject::create("Enemy")->addComponent<Animator>();
        a->setController(controllerFrom(text));
        engine.tick(0.25f); // Idle -> Die
        for (int i = 0; i < 3; ++i)
            engine.tick(0.25f);
        EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).name, "Die");
        EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, c.timeAfterThreeFrames)
            << "canTransitionToSelf " << c.canTransitionToSelf;
    }
}

TEST_F(AnimatorTest, OneShotSwitchesToItsFollowUpCarryingTheOvershoot) {
    // The explicit time 0 starts "Attack" from its beginning.
    animator->play("Attack", 0, 0);
    frames(1);
    EXPECT_EQ(state(), "Attack");
    EXPECT_FLOAT_EQ(time(), 0.5f);
    frames(1, 0.375f); // 0.5 + 0.75 = 1.25: 0.125 s past the end
    EXPECT_EQ(state(), "Idle");
    // The overshoot is carried in seconds, not in normalised units: 0.25 of a 0.5 s state is 0.125
    // s, which is 0.125 of the 1 s "Idle".
    EXPECT_FLOAT_EQ(time(), 0.125f);
}

TEST_F(AnimatorTest, PlayTakesEffectAtOnceFromTheGivenTime) {
    // The third argument is a normalised time, so 0.5 starts halfway through. One tick of 0.25 s
    // on this 1 s state then gives 0.75.
    animator->play("Defend", 0, 0.5f);
    EXPECT_EQ(state(), "Defend");
    EXPECT_FLOAT_EQ(time(), 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(time(), 0.75f);

    animator->play("Defend"); // already playing: keeps its time
    EXPECT_FLOAT_EQ(time(), 0.75f);
    animator->play("Defend", 0, 0); // from the start
    EXPECT_FLOAT_EQ(time(), 0);
    animator->play("Attack", -1); // another state, layer -1 meaning layer 0: from 0
    EXPECT_EQ(state(), "Attack");
    EXPECT_FLOAT_EQ(time(), 0);
}

TEST_F(AnimatorTest, BoolsDriveTransitions) {
    animator->setBool("Walk", true);
    EXPECT_TRUE(animator->getBool("Walk"));
    EXPECT_EQ(state(), "Idle"); // transitions wait for the animate phase
    frames(1);
    EXPECT_EQ(state(), "Walk");
    frames(1);
    // "Walk" lasts 0.5 s, so one tick of 0.25 s covers half of it.
    EXPECT_FLOAT_EQ(time(), 0.5f);
    animator->setBool("Walk", false);
    frames(1);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
    animator->setTrigger("Hit");
    EXPECT_TRUE(animator->isTriggerSet("Hit"));
    frames(1);
    EXPECT_EQ(state(), "Hit");
    // Taking the transition clears the trigger. If it stayed set, the transition from any state
    // would fire again as soon as "Hit" had ended.
    EXPECT_FALSE(animator->isTriggerSet("Hit"));
    frames(1); // Hit ends and goes back to Idle
    EXPECT_EQ(state(), "Idle");
    // Three more ticks give a leftover trigger the chance to show itself.
    frames(3);
    EXPECT_EQ(state(), "Idle");

    animator->setTrigger("Hit");
    // A trigger can be withdrawn as long as no tick has consumed it.
    animator->resetTrigger("Hit");
    frames(1);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeHoldsATransitionBackUntilReached) {
    animator->play("Attack", 0, 0);
    animator->setBool("Walk", true);
    frames(1);
    EXPECT_EQ(state(), "Attack"); // 0.5 < 0.75
    // The second tick brings "Attack" to 1.0, which passes the exit time of 0.75 and reaches the
    // end as well. Both the transition to "Walk" and the follow-up "Idle" are now due, so the
    // order in which they are considered decides the result.
    frames(1);
    EXPECT_EQ(state(), "Walk"); // the transition wins over the follow-up
    EXPECT_FLOAT_EQ(time(), 0);
}

TEST_F(AnimatorTest, CrossFadeMakesTheTargetCurrentAndFadesOverItsDuration) {
    animator->crossFade("Defend", 0.5f);
    // The target counts as the current state from the call on, while transitionInfo still names
    // the state being faded out.
    EXPECT_EQ(state(), "Defend");
    AnimatorTransitionInfo t = animator->transitionInfo(0);
    EXPECT_TRUE(t.active);
    EXPECT_EQ(t.from, "Idle");
    EXPECT_EQ(t.to, "Defend");
    frames(1);
    // One tick of 0.25 against a fade of 0.5 is half of it, and the target's own time advances
    // meanwhile. The second tick completes the fade and ends the transition.
    EXPECT_FLOAT_EQ(animator->transitionInfo(0).progress, 0.5f);
    EXPECT_FLOAT_EQ(time(), 0.25f);
    frames(1);
    EXPECT_FALSE(animator->isInTransition(0));
}

TEST_F(AnimatorTest, UnknownNamesAndLayersAreLoggedOnceAndChangeNothing) {
    // Called twice because the count below must stay at 1: a repeated mistake, such as one made
    // every frame, does not flood the log.
    animator->play("Nope");
    animator->play("Nope");
    // The state exists, so only the layer is at fault here.
    animator->play("Defend", 1, 0);
    animator->setBool("Missing", true);
    animator->setTrigger("Walk"); // a bool, not a trigger
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(animator->getBool("Walk"));
    EXPECT_FALSE(animator->getBool("Missing"));
    EXPECT_EQ(engine.log().count("state \"Nope\" does not exist"), 1u);
    EXPECT_TRUE(engine.log().contains("only layer 0 exists"));
    EXPECT_TRUE(engine.log().contains("parameter \"Missing\" does not exist"));
    EXPECT_TRUE(engine.log().contains("\"Walk\" is a bool, not a trigger"));
    EXPECT_TRUE(engine.log().contains("Animator on \"Player\""));
    // An unknown layer yields an info with an empty name, so reading it needs no check beforehand.
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(1).name, "");
}

TEST_F(AnimatorTest, OnlyRunningAnimatorsAdvance) {
    frames(1);
    // Four ticks pass while the component is disabled or its object inactive, and none of them
    // counts. Time goes on from 0.25 afterwards, so neither switch restarts the state.
    animator->setEnabled(false);
    frames(2);
    EXPECT_FLOAT_EQ(time(), 0.25f);
    animator->setEnabled(true);
    go->setActive(false);
    frames(2);
    EXPECT_FLOAT_EQ(time(), 0.25f);
    go->setActive(true);
    frames(1);
    EXPECT_FLOAT_EQ(time(), 0.5f);

    EXPECT_EQ(engine.animation().count(), 1u);
    Object::destroy(go);
    // The count is read after a tick, by when the destroyed animator must have left the animation
    // system.
    frames(1);
    EXPECT_EQ(engine.animation().count(), 0u);
}

TEST_F(AnimatorTest, InstantiatedCopyStartsFreshWithTheSameController) {
    animator->setBool("Walk", true);
    animator->play("Defend", 0, 0.5f);
    GameObject* copy = Object::instantiate(*go);
    auto* a = copy->getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The copy shares the very same controller object; what an animator changes at run time, its
    // state, time and parameters, belongs to each one alone.
    EXPECT_EQ(a->controller(), animator->controller());
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_FALSE(a->getBool("Walk"));
    // Had "Walk" been copied as true, this tick would move the copy from "Idle" to "Walk".
    frames(1);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).name, "Idle"); // nothing carried over
    EXPECT_FLOAT_EQ(time(), 0.75f);                            // the original runs on
}

TEST(AnimatorWithoutController, MissingControllerPathIsLoggedAndInert) {
    Engine engine;
    GameObject* go = GameObject::create("Dragon");
    // Deactivating first holds back awake when the component is added, which leaves time to set
    // the path that awake will look up.
    go->setActive(false);
    auto* a = go->addComponent<Animator>();
    a->controllerPath = "Animators/missing";
    go->setActive(true); // awake resolves the path now
    EXPECT_TRUE(engine.log().contains("animator controller \"Animators/missing\" not found"));
    // With no controller these calls and the tick must simply do nothing, and queries give an
    // empty name and false.
    a->play("Fly");
    a->setBool("Dragon Fly", true);
    engine.tick(0.25f);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).name, "");
    EXPECT_FALSE(a->getBool("Dragon Fly"));
}
