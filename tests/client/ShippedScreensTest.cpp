// The shipped screens as a finger, a pad and a player's eye meet them: the game is played from the
// title through every screen (and every panel a screen can open); each pressable widget must take
// the touch over its whole area, unless a panel drawn over it hides it, and the pad's focus must
// reach every button a finger could.
#include "MenuFocus.h"
#include "ScreenDecor.h"

#include "game/Game.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Console.h"
#include "platform/Image.h"
#include "platform/Mask.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/WidgetLayout.h"
#include "support/FreshGame.h"

#include <algorithm>
#include <sstream>

using namespace vh;

namespace {

bool within(const GameObject& inner, const GameObject& outer) {
    for (const Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

// Whether a hidden panel holds a button or toggle (pressable once shown).
bool hasPressable(GameObject& go) {
    if (go.getComponent<Button>() || go.getComponent<Toggle>()) return true;
    for (Transform* c : go.transform().children())
        if (hasPressable(c->gameObject())) return true;
    return false;
}

class ShippedScreens : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        resetGameState();
        console = std::make_unique<Console>(*engine, out, err);
    }
    void TearDown() override {
        console.reset();
        FreshGame::TearDown();
    }
    void play(const std::string& script) {
        ASSERT_EQ(console->runScript(script), ConsoleStatus::Ok) << err.str();
    }

    // Where another pressable widget takes a touch meant for `widget`; empty when none does. A button
    // of a panel drawn over the widget does not count: the panel hides it, as it should.
    static std::string coveredBy(const std::vector<Widget>& widgets, size_t index) {
        const Widget& widget = widgets[index];
        Rect r = widget.visibleRect();
        for (int i = 1; i < 5; ++i)
            for (int j = 1; j < 5; ++j) {
                Vector2 p{r.x + r.width * static_cast<float>(i) / 5, r.y + r.height * static_cast<float>(j) / 5};
                Hit hit = hitTest(widgets, p);
                if (!hit.pressable || !hit.object || within(*hit.object, *widget.object) ||
                    within(*widget.object, *hit.object) || underPanelOver(widgets, index, *hit.object, p))
                    continue;
                return SceneLoader::pathOf(*hit.object) + " at " + std::to_string(static_cast<int>(p.x)) + "," +
                       std::to_string(static_cast<int>(p.y));
            }
        return {};
    }

    // Whether `other` belongs to a panel (an image) drawn after the widget at `index` and covering `p`.
    static bool underPanelOver(const std::vector<Widget>& widgets, size_t index, const GameObject& other, Vector2 p) {
        for (size_t k = index + 1; k < widgets.size(); ++k) {
            const GameObject& go = *widgets[k].object;
            if (&go == &other || !within(other, go)) continue;
            const Image* image = go.getComponent<Image>();
            if (image && image->isActiveAndEnabled() && contains(widgets[k].visibleRect(), p)) return true;
        }
        return false;
    }

    void expectNoneCovered(const std::string& state) {
        std::vector<Widget> widgets = layoutWidgets(*engine, {});
        int pressables = 0;
        for (size_t i = 0; i < widgets.size(); ++i) {
            const Widget& w = widgets[i];
            if (!pressableOn(*w.object)) continue;
            Rect r = w.visibleRect();
            if (r.width <= 0 || r.height <= 0) continue;
            ++pressables;
            std::string other = coveredBy(widgets, i);
            EXPECT_EQ(other, "") << state << ": " << SceneLoader::pathOf(*w.object) << " lies under " << other;
        }
        EXPECT_GT(pressables, 0) << state << " has nothing to press";
        expectFocusReachesEveryButton(widgets, state);
    }

    // From the first button, the d-pad's four moves lead to every other one.
    void expectFocusReachesEveryButton(const std::vector<Widget>& widgets, const std::string& state) {
        client::MenuFocus focus;
        focus.update(widgets);
        const std::vector<Widget>& pool = focus.pool();
        if (pool.empty()) return;
        std::vector<const Widget*> reached{&pool.front()}, todo{&pool.front()};
        while (!todo.empty()) {
            const Widget* from = todo.back();
            todo.pop_back();
            for (auto d : {client::FocusMove::Up, client::FocusMove::Down, client::FocusMove::Left,
                           client::FocusMove::Right})
                if (const Widget* to = client::MenuFocus::neighbour(pool, *from, d);
                    to && std::find(reached.begin(), reached.end(), to) == reached.end()) {
                    reached.push_back(to);
                    todo.push_back(to);
                }
        }
        for (const Widget& w : pool)
            EXPECT_NE(std::find(reached.begin(), reached.end(), &w), reached.end())
                << state << ": the pad cannot reach " << SceneLoader::pathOf(*w.object);
        focusable += static_cast<int>(pool.size());
    }

    // The screen as it is, then with each hidden panel holding buttons opened in turn.
    void expectScreenClear(const std::string& scene) {
        ASSERT_EQ(SceneManager::activeSceneName(), scene);
        expectNoneCovered(scene);
        std::vector<Ref<GameObject>> hidden;
        std::vector<Transform*> todo = engine->sceneRoots();
        while (!todo.empty()) {
            Transform* t = todo.back();
            todo.pop_back();
            GameObject& go = t->gameObject();
            if (!go.activeInHierarchy()) {
                if (hasPressable(go)) hidden.emplace_back(&go);
                continue;
            }
            for (Transform* c : t->children())
                todo.push_back(c);
        }
        for (Ref<GameObject>& ref : hidden) {
            GameObject* panel = ref.get();
            if (!panel) continue;
            panel->setActive(true);
            expectNoneCovered(scene + " with " + SceneLoader::pathOf(*panel) + " open");
            panel->setActive(false);
        }
    }

    std::ostringstream out, err;
    std::unique_ptr<Console> console;
    int focusable = 0;
};

} // namespace

TEST_F(ShippedScreens, EveryButtonTakesTheTouchOverItsWholeArea) {
    // With no save the title goes straight on to the hero choice.
    play("scene Welcome\nframes 1\n");
    expectScreenClear("HeroSelect");
    play("tap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\n");
    expectScreenClear("Scene_1");
    play("tap PackageButton\nframes 1\n");
    expectScreenClear("BattlePreparetion");
    play("scene Scene_1\nframes 1\ntap SkillButton\nframes 1\n");
    expectScreenClear("SkillPreparetion");
    play("scene Scene_1\nframes 1\ntap StoreButton\nframes 1\n");
    expectScreenClear("Store");
    play("scene Welcome\nframes 1\n");
    expectScreenClear("Welcome");
    play("tap ResumeGame\nframes 1\n");
    expectScreenClear("SaveDataSelect");
    play("scene VictoryInTheEnd\nframes 1\n");
    expectScreenClear("VictoryInTheEnd");
    EXPECT_GT(focusable, 300); // every state's buttons, counted once per state
}

TEST_F(ShippedScreens, TheOpenMiniMapLeavesTheMenuAndTheCountersAlone) {
    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\ntap MiniMapButton\nframes 2\n");
    std::vector<Widget> widgets = layoutWidgets(*engine, {});
    const Widget* panel = nullptr;
    for (const Widget& w : widgets)
        if (w.object->name() == "MiniMapPanel") panel = &w;
    ASSERT_NE(panel, nullptr) << "the mini-map did not open";
    ASSERT_TRUE(panel->object->getComponent<Mask>());
    // Whatever lies beside the panel is reached where it is drawn, and nothing of the map shows there.
    int checked = 0;
    for (const Widget& w : widgets) {
        if (within(*w.object, *panel->object)) {
            Rect seen = w.visibleRect();
            EXPECT_TRUE(seen.width <= 0 || seen.height <= 0 ||
                        (seen.x >= panel->rect.x && seen.x + seen.width <= panel->rect.x + panel->rect.width))
                << SceneLoader::pathOf(*w.object) << " shows outside the mini-map";
            continue;
        }
        const std::string& name = w.object->name();
        bool menu = w.object->transform().parent() && w.object->transform().parent()->gameObject().name() == "Menu";
        if (!menu && name.find("Icon") == std::string::npos) continue;
        Vector2 centre{w.rect.x + w.rect.width / 2, w.rect.y + w.rect.height / 2};
        Hit hit = hitTest(widgets, centre);
        GameObject* reached = hit.object;
        if (!reached) {
            // An icon is no button: the topmost widget under its centre must be the icon itself.
            for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
                if (contains(it->visibleRect(), centre) && (it->object->getComponent<Image>() || it->object->getComponent<Text>())) {
                    reached = it->object;
                    break;
                }
        }
        EXPECT_TRUE(reached && within(*reached, *w.object)) << name << " is covered by the mini-map";
        ++checked;
    }
    EXPECT_GE(checked, 12);
}

namespace {

client::Decor decorOf(Engine& engine, const std::string& name) {
    for (const Widget& w : layoutWidgets(engine, {}))
        if (w.object->name() == name) return client::decorFor(*w.object);
    ADD_FAILURE() << "no widget " << name;
    return {};
}

int countDecor(Engine& engine, client::DecorKind kind) {
    int n = 0;
    for (const Widget& w : layoutWidgets(engine, {}))
        n += client::decorFor(*w.object).kind == kind;
    return n;
}

} // namespace

TEST_F(ShippedScreens, TheScreensReadAtAGlance) {
    using client::DecorKind;
    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\n");
    for (const char* button : {"AttackButton", "SheildButton", "SprintButton", "CurseButton", "RecoveryButton"}) {
        client::Decor d = decorOf(*engine, button);
        EXPECT_EQ(d.kind, DecorKind::ActionButton) << button;
        EXPECT_NE(d.icon, 0u) << button;
        // The skills carry their names in the data; the attack button gets its own.
        EXPECT_EQ(d.caption, std::string(button) == "AttackButton" ? client::kAttackCaption : "") << button;
    }
    for (const char* overlay : {"SheildButtonCD", "SprintButtonCD", "CurseButtonCD", "RecoveryButtonCD"})
        EXPECT_EQ(decorOf(*engine, overlay).kind, DecorKind::Cooldown) << overlay;
    EXPECT_EQ(decorOf(*engine, "HPBar").kind, DecorKind::HealthBar);
    EXPECT_EQ(decorOf(*engine, "MPBar").kind, DecorKind::EnergyBar);
    EXPECT_EQ(decorOf(*engine, "LevelText").kind, DecorKind::Level);
    EXPECT_EQ(decorOf(*engine, "DiamondIcon").icon, client::icons::kDiamond);
    EXPECT_EQ(decorOf(*engine, "StoneIcon").icon, client::icons::kStone);
    EXPECT_EQ(decorOf(*engine, "DiamondText").kind, DecorKind::None); // it has its picture beside it

    // The package's counters have no pictures; two of its 18 cells and one equipment slot are filled.
    play("set package_list [{\"uid\": 11, \"itemId\": 1, \"itemlv\": 1, \"position\": 1, \"itemStar\": 5}, "
         "{\"uid\": 12, \"itemId\": 5000, \"itemlv\": 1, \"position\": 0, \"itemStar\": 1}]\n"
         "set current_item [{\"uid\": 13, \"itemId\": 5021, \"itemlv\": 1, \"position\": 3, \"itemStar\": 3}]\n"
         "tap PackageButton\nframes 1\n");
    EXPECT_EQ(decorOf(*engine, "DiamondText").icon, client::icons::kDiamond);
    EXPECT_EQ(decorOf(*engine, "StoneText").icon, client::icons::kStone);
    EXPECT_EQ(countDecor(*engine, DecorKind::EmptySlot), 16 + 4);

    // One saved game: two empty slots.
    play("scene Welcome\nframes 1\ntap ResumeGame\nframes 1\n");
    EXPECT_EQ(countDecor(*engine, DecorKind::EmptySlot), 2);
}

TEST_F(ShippedScreens, EachHeroButtonStandsUnderItsHero) {
    play("scene Welcome\nframes 1\n");
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<Widget> widgets = layoutWidgets(*engine, {});
    for (const char* hero : {"Arthur", "ZiMo", "Flora"}) {
        GameObject* figure = nullptr;
        for (Transform* root : engine->sceneRoots())
            if (Transform* t = root->find(hero)) figure = &t->gameObject();
        ASSERT_NE(figure, nullptr) << hero;
        Vector3 feet = camera->worldToScreenPoint(figure->transform().position());
        const Widget* button = nullptr;
        for (const Widget& w : widgets)
            if (w.object->name() == std::string(hero) + "Button") button = &w;
        ASSERT_NE(button, nullptr) << hero;
        float feetY = 720 - feet.y; // from the top, as the widgets are
        EXPECT_GE(feet.x, button->rect.x + 20) << hero;
        EXPECT_LE(feet.x, button->rect.x + button->rect.width - 20) << hero;
        EXPECT_GE(button->rect.y, feetY) << hero << " stands below its button";
        EXPECT_LE(button->rect.y, feetY + 80) << hero << "'s button is far below the hero";
    }
}

TEST_F(ShippedScreens, ThePadPlaysOnTheBattleScreenAndWalksThePanelsThatOpen) {
    client::MenuFocus focus;
    auto look = [&] { focus.update(layoutWidgets(*engine, {})); };
    auto focused = [&] { return focus.focused() ? focus.focused()->name() : std::string("-"); };

    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nscene Welcome\nframes 1\n");
    look();
    ASSERT_TRUE(focus.active());
    EXPECT_EQ(focused(), "NewGame");
    focus.move(client::FocusMove::Down);
    EXPECT_EQ(focused(), "ResumeGame");
    focus.move(client::FocusMove::Down);
    focus.move(client::FocusMove::Down);
    EXPECT_EQ(focused(), "ExitGame");
    EXPECT_EQ(focus.back(), nullptr); // the title has nothing to back out of

    play("tap ResumeGame\nframes 1\ntap Lot1/Choose\nframes 1\nwait 10.2\n");
    look();
    EXPECT_TRUE(focus.playing());
    EXPECT_FALSE(focus.active()) << "the pad plays on the battle screen";
    // A panel that opens takes the focus, backs out by its close button and gives the pad back.
    play("tap MapButton\n");
    look();
    EXPECT_TRUE(focus.active());
    EXPECT_EQ(focused(), "MapCloseButton");
    ASSERT_NE(focus.back(), nullptr);
    EXPECT_EQ(focus.back()->name(), "MapCloseButton");
    play("tap MapCloseButton\n");
    look();
    EXPECT_FALSE(focus.active());
    // Asked for, the menus open on the battle screen's buttons; backing out with nothing to close
    // returns to play.
    focus.toggle();
    look();
    EXPECT_TRUE(focus.active());
    EXPECT_EQ(focused(), "PackageButton");
    focus.move(client::FocusMove::Right);
    EXPECT_EQ(focused(), "SkillButton");
    EXPECT_EQ(focus.back(), nullptr);
    EXPECT_FALSE(focus.active());
    // The revive panel comes up on its own when the hero falls.
    play("set player.valueHP 0\nwait 2.5\n");
    look();
    EXPECT_TRUE(focus.active());
    ASSERT_NE(focus.focused(), nullptr);
    EXPECT_NE(SceneLoader::pathOf(*focus.focused()).find("/BuyBack/"), std::string::npos) << focused();
}
