/*
 * Feeds pointers, keys, pad sticks and direct presses to an InputRouter beside a small live engine
 * and checks what the widgets make of them. Each test gives the router its input, runs a frame, in
 * which beforeFrame comes ahead of the engine's tick, and then reads the outcome. Presses are read
 * from a probe, stick values from the two joysticks and the primary pointer from the engine's own
 * input.
 */
#include "InputRouter.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Handlers.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Joystick.h"
#include "platform/RectTransform.h"

#include <gtest/gtest.h>

using namespace vh;
using namespace vh::client;

namespace {

// Keeps the argument of each press in order, so a test can tell which button answered, how often
// and in what sequence.
class PressProbe : public Behaviour {
    VH_COMPONENT(PressProbe)
public:
    std::vector<int> presses;
    void pressed(int n) { presses.push_back(n); }
};

// A battle screen in miniature: an attack button, a second button of the same name further down
// the hierarchy, and the two joysticks.
class InputRouterTest : public ::testing::Test {
protected:
    // Anchored positions count from the parent's centre with y upward, touches from the top left
    // with y downward. The attack button at (520, -260) is therefore centred at 640 + 520 = 1160
    // and 360 + 260 = 620. The closing tick lays the widgets out before a test touches them.
    InputRouterTest() {
        Handlers::method<PressProbe, int>("PressProbe.pressed", &PressProbe::pressed);
        probe = GameObject::create("Probe")->addComponent<PressProbe>();
        canvas = widget("Canvas", nullptr, {1280, 720}, {0, 0});
        attack = button("AttackButton", {520, -260}, 1);             // 1095..1225 x 555..685 once laid out
        left = stick("LeftJoystick", {-480, -200}, Joystick::kLeft); // centre 160, 560; radius 100
        right = stick("RightJoystick", {180, -230}, Joystick::kRight);
        // The panel joins the canvas ahead of twinA, so a walk down the hierarchy meets twinB,
        // moved into the panel below, first.
        GameObject* panel = widget("Panel", canvas, {300, 100}, {0, 200});
        twinA = button("Twin", {-100, 200}, 10);
        twinB = button("Twin", {100, 0}, 20);
        // (100, 0) now counts from the panel's centre at 640, 160, which puts twinB at 740, 160.
        twinB->transform().setParent(&panel->transform(), false);
        engine.tick(1.0f / 60);
    }
    // The parent is attached last and without keeping the world position, so the size and position
    // just set hold relative to it. A null parent leaves a root.
    GameObject* widget(const std::string& name, GameObject* parent, Vector2 size, Vector2 at) {
        GameObject* go = GameObject::create(name);
        auto* rt = go->addComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        if (parent) go->transform().setParent(&parent->transform(), false);
        return go;
    }
    GameObject* button(const std::string& name, Vector2 at, int arg) {
        GameObject* go = widget(name, canvas, {130, 130}, at);
        go->addComponent<Image>();
        go->addComponent<Button>()->onClick = {"PressProbe.pressed", arg, {}};
        return go;
    }
    Joystick* stick(const std::string& name, Vector2 at, int slot) {
        GameObject* go = widget(name, canvas, {200, 200}, at);
        go->addComponent<Image>();
        auto* j = go->addComponent<Joystick>();
        j->slot = slot;
        return j;
    }
    // The router must go first: what it hands over in beforeFrame is what the tick then acts on.
    void frame() {
        router.beforeFrame();
        engine.tick(1.0f / 60);
    }

    Engine engine;
    InputRouter router{engine, [] { return nullptr; }};
    PressProbe* probe = nullptr;
    GameObject* canvas = nullptr;
    GameObject* attack = nullptr;
    GameObject* twinA = nullptr;
    GameObject* twinB = nullptr;
    Joystick* left = nullptr;
    Joystick* right = nullptr;
};

} // namespace

TEST_F(InputRouterTest, AButtonAnswersWhenLetGoOverItAndNotWhenTheFingerSlidesOff) {
    router.pointerDown(-1, {1160, 620}, true);
    EXPECT_EQ(router.held(), attack);
    frame();
    EXPECT_TRUE(probe->presses.empty());
    router.pointerUp(-1, {1160, 620}, true);
    frame();
    EXPECT_EQ(probe->presses, std::vector<int>{1});
    EXPECT_EQ(engine.input().currentSelectedGameObject(), attack);

    // Another finger, not the primary one, goes down on the button but lifts at x 900, left of its
    // edge at 1095, so no press is added.
    router.pointerDown(7, {1160, 620}, false);
    router.pointerUp(7, {900, 620}, false);
    frame();
    EXPECT_EQ(probe->presses, std::vector<int>{1});
}

TEST_F(InputRouterTest, ThePrimaryPointerIsTheEnginesPointerFromTheBottomLeft) {
    router.pointerDown(-1, {100, 20}, true);
    frame();
    EXPECT_TRUE(engine.input().getMouseButtonDown(0));
    // The touch was 20 from the top; the engine counts from the bottom, 720 - 20 = 700.
    EXPECT_EQ(engine.input().mousePosition(), (Vector3{100, 700, 0}));
    router.pointerMove(-1, {110, 30}, true);
    router.pointerUp(-1, {110, 30}, true);
    frame();
    EXPECT_TRUE(engine.input().getMouseButtonUp(0));
}

TEST_F(InputRouterTest, TwoFingersDragBothSticksAndLettingGoReleasesThem) {
    router.pointerDown(1, {250, 560}, true);  // near the left stick's right edge
    router.pointerDown(2, {820, 540}, false); // halfway up the right stick
    frame();
    // A stick's value is the finger's offset from the centre over the radius of 100: (250 - 160) /
    // 100 = 0.9 here, and (590 - 540) / 100 = 0.5 upward for the right stick, centred at 820, 590.
    EXPECT_EQ(left->direction(), (Vector2{0.9f, 0}));
    EXPECT_EQ(right->direction(), (Vector2{0, 0.5f}));
    // Dragged beyond the rim the stick stays at full length.
    router.pointerMove(1, {160, 260}, true);
    // The finger is 560 - 260 = 300 above the centre, three radii, and the value is cut to 1.
    frame();
    EXPECT_EQ(left->direction(), (Vector2{0, 1}));
    // The keys do not take the stick from the finger.
    router.setMoveKey(3, true);
    frame();
    EXPECT_EQ(left->direction(), (Vector2{0, 1}));
    router.pointerUp(1, {160, 260}, true);
    router.pointerUp(2, {820, 490}, false);
    router.setMoveKey(3, false);
    frame();
    EXPECT_EQ(left->direction(), (Vector2{0, 0}));
    EXPECT_EQ(right->direction(), (Vector2{0, 0}));
}

TEST_F(InputRouterTest, MoveKeysAndThePadDriveTheLeftStick) {
    router.setMoveKey(0, true); // up
    router.setMoveKey(3, true); // right
    frame();
    // Two keys at once still give a stick of length 1, so each axis gets 1 / sqrt(2) and a
    // diagonal is no faster.
    EXPECT_NEAR(left->direction().x, 0.7071f, 1e-4);
    EXPECT_NEAR(left->direction().y, 0.7071f, 1e-4);
    // Both keys are still down, yet the pad's value arrives unmixed: it goes before the keys.
    router.setPadSticks({-0.5f, 0}, {0, -1});
    frame();
    EXPECT_EQ(left->direction(), (Vector2{-0.5f, 0}));
    EXPECT_EQ(right->direction(), (Vector2{0, -1}));
    router.releaseAll();
    frame();
    EXPECT_EQ(left->direction(), (Vector2{0, 0}));
    EXPECT_EQ(right->direction(), (Vector2{0, 0}));
}

TEST_F(InputRouterTest, ActionKeysPressTheShownButtonOnly) {
    EXPECT_TRUE(router.pressAction(Action::Attack));
    frame();
    EXPECT_EQ(probe->presses, std::vector<int>{1});
    attack->setActive(false);
    EXPECT_FALSE(router.pressAction(Action::Attack));
    // This scene has no shield button, and moving is not a button press; both are refused at once,
    // so no tap that would fail is sent to the engine.
    EXPECT_FALSE(router.pressAction(Action::Shield));
    EXPECT_FALSE(router.pressAction(Action::MoveUp));
    frame();
    EXPECT_EQ(probe->presses, std::vector<int>{1});
    EXPECT_FALSE(engine.input().lastTapFailed());
}

TEST_F(InputRouterTest, OfTwoButtonsOfOneNameTheTouchedOneAnswers) {
    // twinB (x 675..805, inside the panel) comes after twinA (475..605) in the hierarchy.
    router.pointerDown(-1, {740, 160}, true);
    router.pointerUp(-1, {740, 160}, true);
    frame();
    router.pointerDown(-1, {540, 160}, true);
    router.pointerUp(-1, {540, 160}, true);
    frame();
    EXPECT_EQ(probe->presses, (std::vector<int>{20, 10}));
}

TEST_F(InputRouterTest, EachFrameSendsTheSticksThenOnePressByANameThatReachesIt) {
    // twinB comes first in the hierarchy, so "Twin" reaches it and twinA needs its parent's name.
    EXPECT_EQ(router.tapName(*twinB), "Twin");
    EXPECT_EQ(router.tapName(*twinA), "Canvas/Twin");
    router.setMoveKey(3, true);
    router.press(*twinA);
    router.press(*attack);
    // Called directly instead of through frame() to see what the router reports having sent. The
    // tick must still follow, or the press would not reach the probe.
    FrameInput first = router.beforeFrame();
    engine.tick(1.0f / 60);
    ASSERT_TRUE(first.leftStick);
    EXPECT_EQ(*first.leftStick, (Vector2{1, 0}));
    EXPECT_EQ(first.tap, "Canvas/Twin");
    EXPECT_EQ(probe->presses, std::vector<int>{10});
    // The second press waits a frame; an unchanged stick is not sent again.
    FrameInput second = router.beforeFrame();
    engine.tick(1.0f / 60);
    // Key 3 is still held, so the stick is still at (1, 0) and there is nothing new to send.
    EXPECT_FALSE(second.leftStick);
    EXPECT_EQ(second.tap, "AttackButton");
    EXPECT_EQ(probe->presses, (std::vector<int>{10, 1}));
    // A press of a widget that is gone by then is dropped.
    router.press(*twinB);
    // Hidden after the press was queued, so the router has to look at the widget again when it
    // sends.
    twinB->setActive(false);
    FrameInput third = router.beforeFrame();
    EXPECT_EQ(third.tap, "");
}
