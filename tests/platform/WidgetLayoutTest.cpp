#include "platform/WidgetLayout.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Look.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {

class WidgetLayoutTest : public ::testing::Test {
protected:
    WidgetLayoutTest() { canvas = widget("Canvas", nullptr, {1280, 720}, {0, 0}); }

    GameObject* widget(const std::string& name, GameObject* parent, Vector2 size, Vector2 at,
                       Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::create(name);
        auto* rt = go->addComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = at;
        rt->pivot = pivot;
        if (parent) go->transform().setParent(&parent->transform(), false);
        return go;
    }
    Rect rectOf(const GameObject* go) {
        for (const Widget& w : layoutWidgets(engine, {}))
            if (w.object == go) return w.rect;
        ADD_FAILURE() << go->name() << " is not laid out";
        return {};
    }

    Engine engine;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(WidgetLayoutTest, WidgetsArePlacedFromTheirParentsCentreWithPivotAndOffset) {
    // The battle screen's attack button: a panel right of and below the centre, the button in it.
    GameObject* skills = widget("Skills", canvas, {400, 300}, {440, -200});
    GameObject* attack = widget("AttackButton", skills, {130, 130}, {80, -40});
    EXPECT_EQ(rectOf(canvas), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(rectOf(skills), (Rect{880, 410, 400, 300}));
    EXPECT_EQ(rectOf(attack), (Rect{1095, 535, 130, 130}));
    // A pivot in the bottom-left corner puts that corner on the anchor point.
    GameObject* corner = widget("Corner", canvas, {100, 50}, {0, 0}, {0, 0});
    EXPECT_EQ(rectOf(corner), (Rect{640, 310, 100, 50}));
}

TEST_F(WidgetLayoutTest, ScaleShrinksAWidgetAndItsChildrenAboutItsPivot) {
    // A bar filled to 40 % from its left edge, and a cooldown overlay drained to a quarter from below.
    GameObject* bar = widget("HPBar", canvas, {200, 16}, {0, 0});
    GameObject* line = widget("HPLine", bar, {200, 16}, {-100, 0}, {0, 0.5f});
    line->transform().setLocalScale({0.4f, 1, 1});
    EXPECT_EQ(rectOf(line), (Rect{540, 352, 80, 16}));
    GameObject* cd = widget("CD", canvas, {90, 90}, {0, -45}, {0.5f, 0});
    cd->transform().setLocalScale({1, 0.25f, 1});
    GameObject* inside = widget("Num", cd, {90, 90}, {0, 0});
    EXPECT_EQ(rectOf(cd), (Rect{595, 382.5f, 90, 22.5f}));
    // The number over the overlay fills it, and drains with it.
    EXPECT_EQ(rectOf(inside), (Rect{595, 382.5f, 90, 22.5f}));
}

TEST_F(WidgetLayoutTest, StretchedAnchorsFollowTheParentAndMarkersMoveByLocalPosition) {
    GameObject* panel = widget("Panel", canvas, {400, 200}, {0, 0});
    auto* rt = widget("Fill", panel, {-20, -20}, {0, 0})->getComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    EXPECT_EQ(rectOf(&rt->gameObject()), (Rect{450, 270, 380, 180}));
    GameObject* marker = widget("Marker", panel, {10, 10}, {0, 0});
    marker->transform().setLocalPosition({30, 20, 0});
    EXPECT_EQ(rectOf(marker), (Rect{665, 335, 10, 10}));
}

TEST_F(WidgetLayoutTest, HiddenWidgetsAndWidgetsOnWorldThingsWithoutACameraAreLeftOut) {
    GameObject* hidden = widget("Hidden", canvas, {10, 10}, {0, 0});
    widget("Child", hidden, {10, 10}, {0, 0});
    hidden->setActive(false);
    GameObject* enemy = GameObject::create("Enemy");
    enemy->addComponent<Look>();
    widget("Notice", enemy, {300, 60}, {0, 0});
    // A canvas hung under a plain grouping object is still a screen.
    GameObject* group = GameObject::create("World");
    GameObject* hud = widget("Hud", group, {1280, 720}, {0, 0});
    std::vector<std::string> names;
    for (const Widget& w : layoutWidgets(engine, {}))
        names.push_back(w.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Hud"}));
    EXPECT_EQ(rectOf(hud), (Rect{0, 0, 1280, 720}));
}

TEST_F(WidgetLayoutTest, ATouchGoesToTheTopmostGraphicAndTheButtonOrStickItBelongsTo) {
    GameObject* button = widget("Attack", canvas, {100, 100}, {0, 0});
    button->addComponent<Image>();
    button->addComponent<Button>();
    GameObject* label = widget("Label", button, {100, 30}, {0, 0});
    label->addComponent<Text>()->text = "Go";
    GameObject* stick = widget("LeftJoystick", canvas, {200, 200}, {-400, 0});
    stick->addComponent<Image>();
    stick->addComponent<Joystick>();

    auto widgets = layoutWidgets(engine, {});
    Hit onLabel = hitTest(widgets, {640, 360});
    EXPECT_EQ(onLabel.object, button);
    EXPECT_NE(onLabel.pressable, nullptr);
    EXPECT_EQ(onLabel.rect, (Rect{590, 310, 100, 100}));
    Hit onStick = hitTest(widgets, {240, 360});
    EXPECT_EQ(onStick.joystick, stick->getComponent<Joystick>());
    EXPECT_EQ(hitTest(widgets, {20, 20}).object, nullptr);

    // A button that cannot be pressed takes no press; a panel laid over it blocks it.
    button->getComponent<Button>()->interactable = false;
    EXPECT_EQ(hitTest(layoutWidgets(engine, {}), {640, 360}).pressable, nullptr);
    button->getComponent<Button>()->interactable = true;
    widget("Panel", canvas, {600, 600}, {0, 0})->addComponent<Image>();
    EXPECT_EQ(hitTest(layoutWidgets(engine, {}), {640, 360}).object, nullptr);
}

TEST_F(WidgetLayoutTest, AMaskClipsItsChildrenInDrawingAndInTouches) {
    // The mini-map: a 200 x 200 corner panel whose 400 x 400 map image is moved under it.
    GameObject* panel = widget("MiniMapPanel", canvas, {200, 200}, {520, 140});
    panel->addComponent<Image>();
    panel->addComponent<Mask>();
    GameObject* map = widget("MiniMapImage", panel, {400, 400}, {0, 0});
    map->addComponent<Image>();
    GameObject* marker = widget("Marker", map, {10, 10}, {300, 0});
    // A menu button beside the panel, under where the map image spreads.
    GameObject* button = widget("StoreButton", canvas, {96, 36}, {350, 240});
    button->addComponent<Image>();
    button->addComponent<Button>();
    // Later in the hierarchy, so drawn over the button were it not clipped.
    panel->transform().setSiblingIndex(canvas->transform().childCount());

    std::vector<Widget> widgets = layoutWidgets(engine, {});
    auto find = [&](GameObject* go) {
        for (const Widget& w : widgets)
            if (w.object == go) return w;
        ADD_FAILURE() << go->name();
        return Widget{};
    };
    const Rect panelRect{1060, 120, 200, 200};
    EXPECT_EQ(find(panel).rect, panelRect);
    EXPECT_FALSE(find(panel).clip); // the mask's own widget is not clipped by it
    EXPECT_EQ(find(map).clip, panelRect);
    EXPECT_EQ(find(map).visibleRect(), panelRect);
    EXPECT_EQ(find(marker).clip, panelRect); // masks reach every descendant
    Rect seen = find(marker).visibleRect();
    EXPECT_TRUE(seen.width == 0 || seen.height == 0) << "the marker lies outside the panel";

    // Where the map image spreads past the panel, the button beneath takes the touch.
    EXPECT_EQ(hitTest(widgets, {1000, 120}).object, button);
    EXPECT_EQ(hitTest(widgets, {1100, 200}).object, nullptr); // on the panel itself

    // Without the mask the image covers the button.
    panel->getComponent<Mask>()->setEnabled(false);
    EXPECT_EQ(hitTest(layoutWidgets(engine, {}), {1000, 120}).object, nullptr);
}

TEST_F(WidgetLayoutTest, OneWidgetIsPlacedAsTheWholeLayoutPlacesIt) {
    GameObject* panel = widget("Panel", canvas, {200, 100}, {100, 50});
    panel->addComponent<Mask>();
    GameObject* inside = widget("Inside", panel, {50, 50}, {80, 0});
    inside->transform().setLocalScale({0.5f, 1, 1});
    std::optional<Widget> one = layoutWidget(*inside, {});
    ASSERT_TRUE(one);
    for (const Widget& w : layoutWidgets(engine, {}))
        if (w.object == inside) {
            EXPECT_EQ(one->rect, w.rect);
            EXPECT_EQ(one->clip, w.clip);
        }
    panel->setActive(false);
    EXPECT_FALSE(layoutWidget(*inside, {}));
}

TEST_F(WidgetLayoutTest, APanelShownAtAWorldPointInViewStaysOnTheScreenBelowItsTopBand) {
    GameObject* eye = GameObject::create("Eye");
    const Camera* camera = eye->addComponent<Camera>(); // at the origin, looking along +z
    auto board = [&](const std::string& name, Vector3 at, Vector2 size) {
        GameObject* post = GameObject::create(name + "Post");
        post->addComponent<Look>();
        post->transform().setPosition(at);
        return widget(name, post, size, {0, 0});
    };
    // High in the view: its top would be cut by the screen's top band and the screen's edge.
    GameObject* high = board("High", {0, 5.5f, 10}, {400, 300});
    GameObject* marker = board("Marker", {0, 5.5f, 10}, {10, 10});
    // Its point out of view to the right: left where it is, not pulled in.
    GameObject* aside = board("Aside", {20, 0, 10}, {400, 300});
    ScreenSpace screen{1280, 720, camera, 145};
    auto rect = [&](const GameObject* go) {
        for (const Widget& w : layoutWidgets(engine, screen))
            if (w.object == go) return w.rect;
        ADD_FAILURE() << go->name() << " is not laid out";
        return Rect{};
    };
    EXPECT_EQ(rect(high).y, 145);
    EXPECT_EQ(rect(high).height, 300);
    EXPECT_LT(rect(marker).y, 145); // a marker keeps its point
    EXPECT_GT(rect(aside).x, 1280);
    // With no band the panel only stays on the screen.
    screen.projectedTop = 0;
    EXPECT_EQ(rect(high).y, 0);
}
