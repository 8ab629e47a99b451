/*
 * Builds small scenes, queues taps, stick positions or pointer states, runs frames and checks what
 * the components heard. Buttons and toggles are bound to the handler name "TapProbe.note", which
 * the fixture registers, and the probe writes down the argument of each call. A queued tap waits
 * for the input phase inside engine.tick, so a test has to run a frame between queueing and
 * checking. A tap that finds nothing to press is reported through lastTapFailed and lastTapError,
 * not by an exception.
 */
#include "platform/Input.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Joystick.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vh;

namespace {

// Records each call with the object the event system had selected when the handler ran.
class TapProbe : public Behaviour {
    VH_COMPONENT(TapProbe)
public:
    std::vector<std::string> calls;
    // An entry reads "selected:argument", as in "Choose:2", with "-" for the name while nothing is
    // selected. Because the selection is read inside the handler, the entry also proves that the
    // tap selected the object before it ran the handler.
    void note(std::string arg) {
        GameObject* selected = Input::currentSelected();
        calls.push_back((selected ? selected->name() : std::string("-")) + ":" + arg);
    }
};

// Reads the left stick in update, after the input phase of the same frame.
class StickReader : public Behaviour {
    VH_COMPONENT(StickReader)
public:
    // Must be set before the first frame, since update reads through it without a check.
    Ref<Joystick> stick;
    // Gets one entry per update, so back() is what the latest frame saw.
    std::vector<Vector2> seen;
    void update() override { seen.push_back(stick->direction()); }
};

class InputTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so GameObject::create already has an
    // engine to put the receiver in.
    InputTest() {
        // The handler takes a string, while buttons below are bound to numbers: a bound 2 reaches
        // note as the text "2".
        Handlers::method<TapProbe, std::string>("TapProbe.note", &TapProbe::note);
        receiver = GameObject::create("Receiver")->addComponent<TapProbe>();
    }
    // The click is tied to the fixture's receiver by reference, so another TapProbe in the scene
    // is not called. The button is returned so that a test can hide, lock or disable it
    // afterwards.
    Button* button(const std::string& name, HandlerArg arg, Transform* parent = nullptr) {
        GameObject* go = GameObject::create(name);
        if (parent) go->transform().setParent(parent, false);
        auto* b = go->addComponent<Button>();
        b->onClick = {"TapProbe.note", std::move(arg), Ref<GameObject>(&receiver->gameObject())};
        return b;
    }
    void frame() { engine.tick(1.0f / 60); }
    Input& input() { return engine.input(); }

    Engine engine;
    // No test destroys the receiver's object, so a plain pointer is enough here.
    TapProbe* receiver = nullptr;
};

} // namespace

TEST_F(InputTest, TapSelectsTheObjectThenRunsItsHandlerWithTheArgument) {
    auto* other = GameObject::create("Decoy")->addComponent<TapProbe>(); // a second live receiver
    GameObject* panel = GameObject::create("SaveDataSelect");
    button("Choose", 2, &panel->transform());
    input().queueTap("Choose");
    EXPECT_TRUE(receiver->calls.empty()); // queued until the input phase
    frame();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Choose:2"}));
    EXPECT_TRUE(other->calls.empty()); // the bound receiver, not the first of its type
    EXPECT_FALSE(input().lastTapFailed());
    // An ASSERT, because the next line reads through this pointer.
    ASSERT_NE(input().currentSelectedGameObject(), nullptr);
    EXPECT_EQ(input().currentSelectedGameObject()->name(), "Choose");
}

// Each of the four buttons has its own argument, so the recorded number tells which one was
// pressed. The search passes over 0 (inactive) and 9 (not interactable), then goes down into lot01
// before it turns to the next root, so 1 wins over 2.
TEST_F(InputTest, TapTakesTheFirstPressableObjectOfThatNameInHierarchyOrder) {
    GameObject* grid = GameObject::create("Grid");
    button("Equip", 0, &grid->transform())->gameObject().setActive(false);
    button("Equip", 9, &grid->transform())->interactable = false;
    GameObject* cell = GameObject::create("lot01");
    cell->transform().setParent(&grid->transform(), false);
    button("Equip", 2);                     // a later root
    button("Equip", 1, &cell->transform()); // created last, but inside the first root
    input().queueTap("Equip");
    frame();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Equip:1"}));
}

// A path matches by the names of the parents directly above the object and need not begin at a
// root: "Lot3/Choose" leaves out Screen. A wrong name at the front, as in "Other/Lot2/Choose",
// makes the whole path fail.
TEST_F(InputTest, TapByPathPressesTheButtonUnderThatParent) {
    // Three slot lines with a "Choose" each; the first is hidden, as an empty slot's is.
    GameObject* screen = GameObject::create("Screen");
    for (int i = 1; i <= 3; ++i) {
        GameObject* lot = GameObject::create("Lot" + std::to_string(i));
        lot->transform().setParent(&screen->transform(), false);
        button("Choose", i, &lot->transform());
    }
    GameObject::find("Lot1")->setActive(false);
    struct Case {
        const char* path;
        const char* call; // nullptr: nothing is pressed
    };
    // The bare name gives 2 because Lot1 is hidden and the search moves on to Lot2. "Lot1/Choose"
    // names the hidden one outright, so it fails and does not fall through to another lot.
    for (Case c : {Case{"Lot3/Choose", "Choose:3"}, Case{"Screen/Lot2/Choose", "Choose:2"},
                   Case{"Choose", "Choose:2"}, Case{"Lot1/Choose", nullptr}, Case{"Lot2/Missing", nullptr},
                   Case{"Other/Lot2/Choose", nullptr}}) {
        // Cleared for each case, so that an empty list means this tap pressed nothing.
        receiver->calls.clear();
        input().queueTap(c.path);
        frame();
        if (c.call)
            EXPECT_EQ(receiver->calls, (std::vector<std::string>{c.call})) << c.path;
        else
            EXPECT_TRUE(receiver->calls.empty() && input().lastTapFailed()) << c.path;
    }
}

// One good tap comes first, to leave a selection and a call count of 1. Each failing tap after it
// must change neither.
TEST_F(InputTest, TapThatFindsNothingPressableFailsClearly) {
    GameObject* hiddenPanel = GameObject::create("Panel");
    // This button is active itself; only its parent is not. It is reported in the same words as
    // "Hidden", which is inactive on its own account.
    button("InHiddenPanel", 0, &hiddenPanel->transform());
    hiddenPanel->setActive(false);
    button("Hidden", 0)->gameObject().setActive(false);
    button("Locked", 0)->interactable = false;
    button("Off", 0)->setEnabled(false);
    GameObject::create("Plain");
    button("Fine", 5);

    input().queueTap("Fine");
    frame();
    ASSERT_EQ(receiver->calls.size(), 1u);

    struct Case {
        const char* name;
        const char* message;
    };
    // The messages tell three cases apart: no object of that name, an object that is inactive
    // itself or through a parent, and an active object with nothing on it that can be pressed.
    for (Case c : {Case{"Missing", "tap \"Missing\": no object of that name"},
                   Case{"InHiddenPanel", "tap \"InHiddenPanel\": the object is inactive"},
                   Case{"Hidden", "tap \"Hidden\": the object is inactive"},
                   Case{"Locked", "tap \"Locked\": no interactable button or toggle on it"},
                   Case{"Off", "tap \"Off\": no interactable button or toggle on it"},
                   Case{"Plain", "tap \"Plain\": no interactable button or toggle on it"}}) {
        input().queueTap(c.name);
        frame();
        EXPECT_TRUE(input().lastTapFailed()) << c.name;
        EXPECT_EQ(input().lastTapError(), c.message);
        EXPECT_TRUE(engine.log().contains(c.message)) << c.name;
        EXPECT_EQ(receiver->calls.size(), 1u) << c.name;
        EXPECT_EQ(input().currentSelectedGameObject()->name(), "Fine") << c.name; // selection kept
    }
    frame();
    EXPECT_TRUE(input().lastTapFailed()); // stays reported until the next tap
    input().queueTap("Fine");
    frame();
    EXPECT_FALSE(input().lastTapFailed());
    EXPECT_EQ(input().lastTapError(), "");
}

// With no bound argument the handler gets the new state as text, so a toggle that starts off
// reports "true". A bound argument takes its place: the third case also turns on, but reports "7".
TEST_F(InputTest, TapFlipsAToggleThenNotifies) {
    struct Case {
        bool startOn;
        HandlerArg bound;
        const char* call;
    };
    int n = 0;
    for (const Case& c : {Case{false, {}, "true"}, Case{true, {}, "false"}, Case{false, 7, "7"}}) {
        // Toggles of earlier cases stay in the scene, so each needs its own name or the tap would
        // find the first one again.
        std::string name = "Toggle_level_" + std::to_string(++n);
        auto* t = GameObject::create(name)->addComponent<Toggle>();
        t->isOn = c.startOn;
        // No receiver is named here, and the call still lands on the fixture's probe, the only one
        // in this scene.
        t->onValueChanged = {"TapProbe.note", c.bound, {}};
        receiver->calls.clear();
        input().queueTap(name);
        frame();
        EXPECT_EQ(t->isOn, !c.startOn) << name;
        EXPECT_EQ(receiver->calls, (std::vector<std::string>{name + ":" + c.call}));
    }
}

// The first argument of queueStick picks the slot. The left stick keeps its default slot, which 0
// reaches; the right one is moved to kRight and must stay at rest.
TEST_F(InputTest, StickMovesEveryEnabledJoystickOfItsSlotAndPersists) {
    auto* left = GameObject::create("LeftJoystick")->addComponent<Joystick>();
    auto* hiddenLeft = GameObject::create("SpareJoystick")->addComponent<Joystick>();
    hiddenLeft->gameObject().setActive(false);
    auto* right = GameObject::create("RightJoystick")->addComponent<Joystick>();
    right->slot = Joystick::kRight;
    auto* reader = GameObject::create("Reader")->addComponent<StickReader>();
    reader->stick = Ref<Joystick>(left);

    input().queueStick(0, 0.5f, 2.0f);
    frame();
    EXPECT_EQ(left->direction(), Vector2(0.5f, 1.0f));   // each axis clamped to -1..1
    EXPECT_EQ(reader->seen.back(), Vector2(0.5f, 1.0f)); // update already sees it
    EXPECT_EQ(hiddenLeft->direction(), Vector2(0, 0));
    EXPECT_EQ(right->direction(), Vector2(0, 0));
    // Nothing is queued for these two frames: the stick holds its last position until it is told
    // another.
    frame();
    frame();
    EXPECT_EQ(left->direction(), Vector2(0.5f, 1.0f));

    // NaN counts as 0 and -3 is clamped to -1, so no bad number gets through to game code.
    input().queueStick(0, NAN, -3);
    frame();
    EXPECT_EQ(left->direction(), Vector2(0, -1));
    input().queueStick(0, 0, 0);
    frame();
    EXPECT_EQ(left->direction(), Vector2(0, 0));
    EXPECT_FALSE(left->touching());
}

// Subscribers hear only the change between rest and touch, and rest means a direction of exactly
// zero.
TEST_F(InputTest, JoystickTellsTouchOnAndOffAndEndDragReleases) {
    auto* stick = GameObject::create("LeftJoystick")->addComponent<Joystick>();
    std::vector<bool> events, second;
    // The second subscriber stays to the end, to show that unsubscribing the first removes that
    // one alone.
    Joystick::Token first = stick->subscribeTouch([&](bool on) { events.push_back(on); });
    stick->subscribeTouch([&](bool on) { second.push_back(on); });

    // (1, 0) tells true, (0.3, 0.2) tells nothing, (0, 0) tells false and (-1, 1) tells true
    // again: four positions, three events.
    for (Vector2 v : {Vector2(1, 0), Vector2(0.3f, 0.2f), Vector2(0, 0), Vector2(-1, 1)}) {
        input().queueStick(0, v.x, v.y);
        frame();
    }
    EXPECT_EQ(events, (std::vector<bool>{true, false, true})); // moving while held is no new touch

    // Takes effect at once, with no frame in between.
    stick->endDrag();
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    stick->endDrag(); // already released: nothing more to tell
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, false}));

    stick->unsubscribe(first);
    input().queueStick(0, 0, 1);
    frame();
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(second, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(stick->subscriberCount(), 1u);
}

TEST_F(InputTest, SubscriberMayUnsubscribeWhileBeingTold) {
    auto* stick = GameObject::create("RightJoystick")->addComponent<Joystick>();
    int later = 0;
    // Both tokens are declared ahead of the callback and captured by reference, because their
    // values are known only after subscribeTouch has returned.
    Joystick::Token self = 0;
    Joystick::Token laterToken = 0;
    self = stick->subscribeTouch([&](bool) {
        stick->unsubscribe(self);
        stick->unsubscribe(laterToken); // removed before its turn: not told
    });
    laterToken = stick->subscribeTouch([&](bool) { ++later; });
    // Tells the subscribers within the call itself, so no frame is needed before the checks.
    stick->setDirection({1, 0});
    EXPECT_EQ(later, 0);
    EXPECT_EQ(stick->subscriberCount(), 0u);
}

// Down and Up are true just for the frame that takes in the change, while getMouseButton follows
// the held state. A queued pointer state drives button 0 and leaves button 1 alone.
TEST_F(InputTest, PointerButtonFlagsHoldForTheFrameOfTheChange) {
    input().queuePointer({10, 20}, true);
    frame();
    EXPECT_TRUE(input().getMouseButtonDown(0));
    EXPECT_TRUE(input().getMouseButton(0));
    EXPECT_FALSE(input().getMouseButtonUp(0));
    EXPECT_EQ(input().mousePosition(), Vector3(10, 20, 0));
    EXPECT_FALSE(input().getMouseButton(1));
    frame();
    EXPECT_FALSE(input().getMouseButtonDown(0));
    EXPECT_TRUE(input().getMouseButton(0));
    input().queuePointer({30, 5}, false);
    frame();
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_FALSE(input().getMouseButton(0));
    EXPECT_EQ(input().mousePosition(), Vector3(30, 5, 0));
    frame();
    EXPECT_FALSE(input().getMouseButtonUp(0));
}

TEST_F(InputTest, TapPassesOverAButtonItsPanelsMaskHides) {
    // Two buttons of one name: the first lies outside its masked panel, so the tap reaches the second.
    auto widget = [](GameObject* go, Vector2 size, Vector2 at) {
        auto* rt = go->addComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
    };
    GameObject* panel = GameObject::create("Panel");
    widget(panel, {200, 200}, {0, 0});
    panel->addComponent<Mask>();
    Button* outside = button("Choose", 1, &panel->transform());
    // The panel spans -100 to 100 in x and this button 275 to 325, so they do not touch.
    widget(&outside->gameObject(), {50, 50}, {300, 0});
    Button* inside = button("Choose", 2, &panel->transform());
    widget(&inside->gameObject(), {50, 50}, {0, 0});
    input().queueTap("Choose");
    frame();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Choose:2"}));

    // Now one button is inactive and the other active but masked. The message speaks of the mask,
    // the obstacle of the one that could otherwise be pressed.
    inside->gameObject().setActive(false);
    input().queueTap("Choose");
    frame();
    EXPECT_TRUE(input().lastTapFailed());
    EXPECT_EQ(input().lastTapError(), "tap \"Choose\": the object is hidden by its panel's mask");
    // Half inside the panel is enough to be touched.
    outside->getComponent<RectTransform>()->anchoredPosition = {100, 0};
    // At x = 100 the button spans 75 to 125, and the panel ends at 100.
    input().queueTap("Choose");
    frame();
    // The list was not cleared in between, so it also shows that the failed tap called nothing.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Choose:2", "Choose:1"}));
}
