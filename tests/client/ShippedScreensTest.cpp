// The shipped screens as a finger meets them: the game is played from the title through every screen
// (and every panel a screen can open), and each pressable widget must take the touch over its whole
// area, unless a panel drawn over it hides it.
#include "game/Game.h"
#include "platform/Console.h"
#include "platform/Image.h"
#include "platform/Mask.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/WidgetLayout.h"
#include "support/FreshGame.h"

#include <sstream>

using namespace vh;

namespace {

bool within(const GameObject& inner, const GameObject& outer) {
    for (const Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

bool hasPressable(GameObject& go) {
    if (pressableOn(go)) return true;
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

    // Where another pressable widget takes a touch meant for `widget`; empty when none does.
    static std::string coveredBy(const std::vector<Widget>& widgets, const Widget& widget) {
        Rect r = widget.visibleRect();
        for (int i = 1; i < 5; ++i)
            for (int j = 1; j < 5; ++j) {
                Vector2 p{r.x + r.width * static_cast<float>(i) / 5, r.y + r.height * static_cast<float>(j) / 5};
                Hit hit = hitTest(widgets, p);
                if (!hit.pressable || !hit.object || within(*hit.object, *widget.object) ||
                    within(*widget.object, *hit.object))
                    continue;
                return SceneLoader::pathOf(*hit.object) + " at " + std::to_string(static_cast<int>(p.x)) + "," +
                       std::to_string(static_cast<int>(p.y));
            }
        return {};
    }

    void expectNoneCovered(const std::string& state) {
        std::vector<Widget> widgets = layoutWidgets(*engine, {});
        int pressables = 0;
        for (const Widget& w : widgets) {
            if (!pressableOn(*w.object)) continue;
            Rect r = w.visibleRect();
            if (r.width <= 0 || r.height <= 0) continue;
            ++pressables;
            std::string other = coveredBy(widgets, w);
            EXPECT_EQ(other, "") << state << ": " << SceneLoader::pathOf(*w.object) << " lies under " << other;
        }
        EXPECT_GT(pressables, 0) << state << " has nothing to press";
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
