/*
 * Drives buttons, toggles, joysticks, rects and images directly through their methods, without
 * layout or touch input. The fixture sets up two ClickProbe receivers and a button; a press goes
 * through a HandlerBinding to a probe, whose list of numbers shows who was called, how often and
 * with what. The remaining tests make their own engine and compare computed rectangles and
 * colours.
 */
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/RectTransform.h"
#include "platform/Toggle.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {

// Keeps each argument in order of arrival, so an empty list proves that no call came and a wrong
// receiver shows up at once.
class ClickProbe : public Behaviour {
    VH_COMPONENT(ClickProbe)
public:
    std::vector<int> calls;
    void pressed(int n) { calls.push_back(n); }
};

// The engine is a member and so exists before the constructor body creates objects in it. First is
// created before Second, which makes it the one a binding without a target reaches.
class UiWidgetsTest : public ::testing::Test {
protected:
    UiWidgetsTest() {
        Handlers::method<ClickProbe, int>("ClickProbe.pressed", &ClickProbe::pressed);
        first = GameObject::create("First")->addComponent<ClickProbe>();
        second = GameObject::create("Second")->addComponent<ClickProbe>();
        button = GameObject::create("Button")->addComponent<Button>();
    }
    Engine engine;
    ClickProbe* first = nullptr;
    ClickProbe* second = nullptr;
    Button* button = nullptr;
};

} // namespace

TEST_F(UiWidgetsTest, ClickRunsTheBindingOnItsTargetOrTheFirstLiveReceiver) {
    button->onClick = {"ClickProbe.pressed", 3, Ref<GameObject>(&second->gameObject())};
    EXPECT_TRUE(button->click());
    // Clearing the target leaves the binding without one, which lets the click search for a
    // receiver. That differs from a target that was set and then destroyed.
    button->onClick.target.reset();
    button->onClick.arg = 4;
    EXPECT_TRUE(button->click());
    EXPECT_EQ(second->calls, (std::vector<int>{3}));
    EXPECT_EQ(first->calls, (std::vector<int>{4}));
}

TEST_F(UiWidgetsTest, ClickDoesNothingWhenTheButtonCannotBePressed) {
    // The binding has no target, so a click that slipped through would land on First and be seen.
    // Each obstacle is lifted before the next is set, so every refusal has a single cause.
    button->onClick = {"ClickProbe.pressed", 1, {}};
    button->interactable = false;
    EXPECT_FALSE(button->click());
    button->interactable = true;
    button->setEnabled(false);
    EXPECT_FALSE(button->click());
    button->setEnabled(true);
    button->gameObject().setActive(false);
    EXPECT_FALSE(button->click());
    button->gameObject().setActive(true);
    button->onClick = {};
    EXPECT_FALSE(button->click());
    EXPECT_TRUE(first->calls.empty());
}

TEST_F(UiWidgetsTest, ClickBoundToADestroyedReceiverDoesNotFallBack) {
    button->onClick = {"ClickProbe.pressed", 1, Ref<GameObject>(&second->gameObject())};
    Object::destroyImmediate(&second->gameObject());
    // First is alive and could take the call, but a binding that named a receiver must not quietly
    // go to another one.
    EXPECT_FALSE(button->click());
    EXPECT_TRUE(first->calls.empty());
    EXPECT_TRUE(engine.log().contains("the receiver of ClickProbe.pressed is gone"));
}

TEST_F(UiWidgetsTest, ToggleNotifiesOnlyWhenItsValueChanges) {
    auto* toggle = GameObject::create("Toggle_position_0")->addComponent<Toggle>();
    // The argument is left empty because the toggle passes its new value, 1 for on and 0 for off.
    toggle->onValueChanged = {"ClickProbe.pressed", {}, Ref<GameObject>(&first->gameObject())};
    toggle->setIsOn(true); // argument: the new value, 1
    toggle->setIsOn(true); // unchanged: silent
    toggle->setIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn);
    toggle->setIsOn(true);
    toggle->setIsOn(false); // 0
    // Five changes were asked for, three are heard: the repeated true and the silent reset add
    // nothing. The reset did change the value, though, so the true after it counts as a change
    // again.
    EXPECT_EQ(first->calls, (std::vector<int>{1, 1, 0}));

    toggle->interactable = false;
    EXPECT_FALSE(toggle->press());
    EXPECT_FALSE(toggle->isOn);
}

TEST_F(UiWidgetsTest, CopiedJoystickKeepsItsSlotButNotItsStateOrSubscribers) {
    auto* stick = GameObject::create("RightJoystick")->addComponent<Joystick>();
    stick->slot = Joystick::kRight;
    stick->subscribeTouch([](bool) {});
    // Gives the original a direction and a subscriber before copying; otherwise the zeros expected
    // of the copy would prove nothing.
    stick->setDirection({1, 0});
    auto* copy = Object::instantiate(stick->gameObject())->getComponent<Joystick>();
    EXPECT_EQ(copy->slot, Joystick::kRight);
    EXPECT_EQ(copy->direction(), Vector2(0, 0));
    EXPECT_EQ(copy->subscriberCount(), 0u);
}

TEST(RectTransform, RectIsPlacedAroundThePivot) {
    Engine engine;
    auto* rt = GameObject::create("playerHPLine")->addComponent<RectTransform>();
    rt->sizeDelta = {200, 20};
    rt->pivot = {0, 0.5f};
    // The rect is relative to the pivot, so its corner lies at minus pivot times size: 0 * 200 = 0
    // across and -0.5 * 20 = -10 up. With the pivot at {1, 1} below, the corner moves to {-200,
    // -20}.
    EXPECT_EQ(rt->rect(), (Rect{0, -10, 200, 20}));
    rt->pivot = {1, 1};
    EXPECT_EQ(rt->rect(), (Rect{-200, -20, 200, 20}));
}

TEST(ImageTint, ATintMultipliesTheFillOfAnImageWithoutASpriteAsItWouldASprite) {
    Engine engine;
    const Color brown{0.6f, 0.4f, 0.2f, 0.9f};
    // As the loader builds it: fields set while the object is inactive, then brought to life.
    GameObject* go = GameObject::create("GetDiamondButton");
    go->setActive(false);
    auto* image = go->addComponent<Image>();
    // Set before activation, this colour becomes the image's own fill; a colour set afterwards is
    // a tint multiplied with it.
    image->color = brown;
    go->setActive(true);
    EXPECT_EQ(image->drawnColor(), brown);
    image->color = Color::white(); // "ready": the button as the data draws it, caption still readable
    EXPECT_EQ(image->drawnColor(), brown);
    image->color = Color::grey(); // "not ready": darker, not grey
    // Grey halves each colour channel, 0.6 to 0.3, 0.4 to 0.2 and 0.2 to 0.1, while the alpha
    // stays at 0.9.
    EXPECT_EQ(image->drawnColor(), (Color{0.3f, 0.2f, 0.1f, 0.9f}));

    // With a sprite the data's colour is the tint over the sprite.
    Sprite sprite{"sprite/item/item_1", {96, 96}, {0.5f, 1, 1, 1}};
    GameObject* picture = GameObject::create("Picture");
    picture->setActive(false);
    auto* withSprite = picture->addComponent<Image>();
    withSprite->sprite = &sprite;
    withSprite->color = {1, 0.5f, 1, 1};
    picture->setActive(true);
    // Channel by channel, the sprite's {0.5, 1, 1} times the tint {1, 0.5, 1} gives {0.5, 0.5, 1}.
    EXPECT_EQ(withSprite->drawnColor(), (Color{0.5f, 0.5f, 1, 1}));
    // Losing its sprite, it shows a plain white fill under the tint.
    withSprite->sprite = nullptr;
    EXPECT_EQ(withSprite->drawnColor(), (Color{1, 0.5f, 1, 1}));

    // A copy of a live image keeps its fill and its tint.
    GameObject* copy = Object::instantiate(*go);
    // The original is tinted grey when it is copied. Were the copy to take its current colour as a
    // new fill on waking, it would be drawn plain grey instead of dark brown.
    EXPECT_EQ(copy->getComponent<Image>()->drawnColor(), (Color{0.3f, 0.2f, 0.1f, 0.9f}));
    // An image the game adds at run time is drawn in the colour it is given.
    auto* marker = GameObject::create("Marker")->addComponent<Image>();
    marker->color = brown;
    // Here the object was active when the image was added, so the brown arrives as a tint over a
    // white fill and comes out unchanged.
    EXPECT_EQ(marker->drawnColor(), brown);
}
