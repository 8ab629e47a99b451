// The shipped screens as a finger, a pad and a player's eye meet them: the game is played from the
// title through every screen (and every panel a screen can open); each pressable widget must take
// the touch over its whole area, unless a panel drawn over it hides it, and the pad's focus must
// reach every button a finger could.
#include "MenuFocus.h"
#include "Pictures.h"
#include "ScreenDecor.h"

#include "content/ItemConstant.h"
#include "game/Game.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Console.h"
#include "platform/Image.h"
#include "platform/JsonUtility.h"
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

// Climbs from the inner object through its parents, so an object also counts as within itself.
bool within(const GameObject& inner, const GameObject& outer) {
    for (const Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

// Whether a hidden panel holds a button or toggle (pressable once shown).
bool hasPressable(GameObject& go) {
    // Looks at components without asking whether they are active, so it gives an answer for a
    // panel that is still hidden.
    if (go.getComponent<Button>() || go.getComponent<Toggle>()) return true;
    for (Transform* c : go.transform().children())
        if (hasPressable(c->gameObject())) return true;
    return false;
}

// Plays the real game through console scripts and examines the widgets as laid out at that moment.
// A test calls play() to reach a state and then lays out again, since an earlier list of widgets
// does not follow the scene.
class ShippedScreens : public test::FreshGame {
protected:
    // The base class must run first, as the console is built on its engine. The game is registered
    // and its state reset before any script can run.
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        resetGameState();
        console = std::make_unique<Console>(*engine, out, err);
    }
    void TearDown() override {
        // The console was built on the engine, so it goes before the base class tears down.
        console.reset();
        FreshGame::TearDown();
    }
    // A failed assertion here leaves only this helper; the test itself goes on, so later failures
    // may merely follow from a script that stopped early.
    void play(const std::string& script) {
        ASSERT_EQ(console->runScript(script), ConsoleStatus::Ok) << err.str();
    }

    // Where another pressable widget takes a touch meant for `widget`; empty when none does. A button
    // of a panel drawn over the widget does not count: the panel hides it, as it should.
    static std::string coveredBy(const std::vector<Widget>& widgets, size_t index) {
        // Tries 16 points, at one to four fifths of the visible width and height. A button 100
        // wide is touched at 20, 40, 60 and 80, which keeps clear of the edges, where neighbours
        // may meet.
        const Widget& widget = widgets[index];
        Rect r = widget.visibleRect();
        for (int i = 1; i < 5; ++i)
            for (int j = 1; j < 5; ++j) {
                Vector2 p{r.x + r.width * static_cast<float>(i) / 5, r.y + r.height * static_cast<float>(j) / 5};
                Hit hit = hitTest(widgets, p);
                // A hit is no complaint when nothing pressable answers, when the object hit is the
                // widget's own child or ancestor, or when it belongs to a panel that rightly hides
                // the widget here.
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
        // Widgets later in the list are drawn over earlier ones, so the search starts just behind
        // the index. The other button's own image does not count as a panel, otherwise any button
        // with an image could excuse itself for lying on top.
        for (size_t k = index + 1; k < widgets.size(); ++k) {
            const GameObject& go = *widgets[k].object;
            if (&go == &other || !within(other, go)) continue;
            const Image* image = go.getComponent<Image>();
            if (image && image->isActiveAndEnabled() && contains(widgets[k].visibleRect(), p)) return true;
        }
        return false;
    }

    // Checks one state of the screen: each pressable with a visible area takes its touches, at
    // least one such widget exists, and the pad can reach them too. The state's name goes into the
    // failure messages.
    void expectNoneCovered(const std::string& state) {
        std::vector<Widget> widgets = layoutWidgets(*engine, {});
        int pressables = 0;
        for (size_t i = 0; i < widgets.size(); ++i) {
            const Widget& w = widgets[i];
            if (!pressableOn(*w.object)) continue;
            Rect r = w.visibleRect();
            // Clipped away entirely, it can take no touch, so it is neither checked nor counted.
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
        // A flood fill over the focus moves. It starts at the first widget of the pool, follows
        // all four directions from each widget found, and afterwards expects the whole pool among
        // those reached. Widgets are compared by address, so the pool must not be updated while
        // the search runs.
        client::MenuFocus focus;
        focus.update(widgets);
        const std::vector<Widget>& pool = focus.pool();
        // With no focus pool there is nothing to walk, and front() needs at least one element.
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
        // Adds up over all states of a test, so a button seen in three states counts three times.
        focusable += static_cast<int>(pool.size());
    }

    // The screen as it is, then with each hidden panel holding buttons opened in turn.
    void expectScreenClear(const std::string& scene) {
        // In the wrong scene the rest would check the wrong widgets, so the helper stops here.
        ASSERT_EQ(SceneManager::activeSceneName(), scene);
        expectNoneCovered(scene);
        // The list is complete before the first panel opens, so what opening changes cannot alter
        // it. It holds Refs because a panel may be destroyed by the time its turn comes; get()
        // then gives null and it is skipped.
        std::vector<Ref<GameObject>> hidden;
        std::vector<Transform*> todo = engine->sceneRoots();
        while (!todo.empty()) {
            Transform* t = todo.back();
            todo.pop_back();
            GameObject& go = t->gameObject();
            // The walk does not go below a hidden object. A panel hidden inside another hidden
            // panel is therefore not opened by itself; the outer one stands for both.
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
            // Closed again before the next one opens, so each panel is judged against the plain
            // screen and not against a pile of open panels.
            panel->setActive(false);
        }
    }

    // The console writes here, and play() shows the error text when a script fails. Declared
    // before the console so that they outlive it.
    std::ostringstream out, err;
    std::unique_ptr<Console> console;
    int focusable = 0;
};

} // namespace

// One game carried through the screens in order: later steps need the state the earlier ones left,
// such as the saved game behind ResumeGame.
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
    // The same script as at the start, but the game begun in between has left a save, so this time
    // the title stays.
    play("scene Welcome\nframes 1\n");
    expectScreenClear("Welcome");
    play("tap ResumeGame\nframes 1\n");
    expectScreenClear("SaveDataSelect");
    play("scene VictoryInTheEnd\nframes 1\n");
    expectScreenClear("VictoryInTheEnd");
    EXPECT_GT(focusable, 300); // every state's buttons, counted once per state
}

// The open map must neither spill over its panel's sides nor take the place of the menu buttons
// and counter icons around it.
TEST_F(ShippedScreens, TheOpenMiniMapLeavesTheMenuAndTheCountersAlone) {
    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\ntap MiniMapButton\nframes 2\n");
    std::vector<Widget> widgets = layoutWidgets(*engine, {});
    const Widget* panel = nullptr;
    // This points into the widgets list, which therefore has to stay unchanged for the rest of the
    // test.
    for (const Widget& w : widgets)
        if (w.object->name() == "MiniMapPanel") panel = &w;
    ASSERT_NE(panel, nullptr) << "the mini-map did not open";
    ASSERT_TRUE(panel->object->getComponent<Mask>());
    // Whatever lies beside the panel is reached where it is drawn, and nothing of the map shows there.
    int checked = 0;
    for (const Widget& w : widgets) {
        // Things of the map itself may be cut off completely or must stay between the panel's left
        // and right edges; height is not checked. Nothing further applies to them.
        if (within(*w.object, *panel->object)) {
            Rect seen = w.visibleRect();
            EXPECT_TRUE(seen.width <= 0 || seen.height <= 0 ||
                        (seen.x >= panel->rect.x && seen.x + seen.width <= panel->rect.x + panel->rect.width))
                << SceneLoader::pathOf(*w.object) << " shows outside the mini-map";
            continue;
        }
        const std::string& name = w.object->name();
        bool menu = w.object->transform().parent() && w.object->transform().parent()->gameObject().name() == "Menu";
        // Only direct children of Menu and widgets with Icon in their name are looked at.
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
        // Reaching a child, such as the label on a button, counts as reaching the widget.
        EXPECT_TRUE(reached && within(*reached, *w.object)) << name << " is covered by the mini-map";
        ++checked;
    }
    // Without this a renamed menu would leave nothing to check and the test would still pass.
    EXPECT_GE(checked, 12);
}

namespace {

// Takes the first widget of that name in layout order. A missing one fails the test but returns an
// empty Decor, so the remaining checks still run.
client::Decor decorOf(Engine& engine, const std::string& name) {
    for (const Widget& w : layoutWidgets(engine, {}))
        if (w.object->name() == name) return client::decorFor(*w.object);
    ADD_FAILURE() << "no widget " << name;
    return {};
}

// Adds one for each laid-out widget whose decor is of this kind.
int countDecor(Engine& engine, client::DecorKind kind) {
    int n = 0;
    for (const Widget& w : layoutWidgets(engine, {}))
        n += client::decorFor(*w.object).kind == kind;
    return n;
}

} // namespace

// Goes from the battle screen to the package and the slot screen, asking at each what decoration
// the widgets get: icons, captions, bars and marks for empty places.
TEST_F(ShippedScreens, TheScreensReadAtAGlance) {
    using client::DecorKind;
    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\n");
    for (const char* button : {"AttackButton", "SheildButton", "SprintButton", "CurseButton", "RecoveryButton"}) {
        client::Decor d = decorOf(*engine, button);
        EXPECT_EQ(d.kind, DecorKind::ActionButton) << button;
        // An icon of 0 means none.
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
    // Every button of the menu bar says what it does.
    int menu = 0;
    for (const Widget& w : layoutWidgets(*engine, {})) {
        const Transform* parent = w.object->transform().parent();
        if (!parent || parent->gameObject().name() != "Menu" || !w.object->getComponent<Button>()) continue;
        ++menu;
        const Text* label = w.object->getComponentInChildren<Text>(false);
        client::Decor decor = client::decorFor(*w.object);
        // Either will do: a text of the button's own that is not empty, or a caption added as
        // decor.
        EXPECT_TRUE((label && !label->text.empty()) || (decor.kind == DecorKind::MenuCaption && !decor.caption.empty()))
            << w.object->name() << " has no label";
    }
    EXPECT_EQ(menu, 12);

    // The package's counters have no pictures; two of its 18 cells and one equipment slot are filled.
    play("set package_list [{\"uid\": 11, \"itemId\": 1, \"itemlv\": 1, \"position\": 1, \"itemStar\": 5}, "
         "{\"uid\": 12, \"itemId\": 5000, \"itemlv\": 1, \"position\": 0, \"itemStar\": 1}]\n"
         "set current_item [{\"uid\": 13, \"itemId\": 5021, \"itemlv\": 1, \"position\": 3, \"itemStar\": 3}]\n"
         "tap PackageButton\nframes 1\n");
    EXPECT_EQ(decorOf(*engine, "DiamondText").icon, client::icons::kDiamond);
    EXPECT_EQ(decorOf(*engine, "StoneText").icon, client::icons::kStone);
    // 18 cells less the two filled leave 16, and five equipment slots less the one worn leave 4.
    EXPECT_EQ(countDecor(*engine, DecorKind::EmptySlot), 16 + 4);

    // One saved game: two empty slots.
    play("scene Welcome\nframes 1\ntap ResumeGame\nframes 1\n");
    EXPECT_EQ(countDecor(*engine, DecorKind::EmptySlot), 2);
}

// Projects each hero's position to the screen and compares it with the button named after that
// hero, so that moving the camera, a figure or a button out of line is noticed.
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
        // Screen points from the camera count from the bottom: feet at 200 lie 720 - 200 = 520
        // from the top, and the button's top edge must then be between 520 and 600.
        float feetY = 720 - feet.y; // from the top, as the widgets are
        // The feet must be at least 20 inside either end of the button, not just touching it.
        EXPECT_GE(feet.x, button->rect.x + 20) << hero;
        EXPECT_LE(feet.x, button->rect.x + button->rect.width - 20) << hero;
        EXPECT_GE(button->rect.y, feetY) << hero << " stands below its button";
        EXPECT_LE(button->rect.y, feetY + 80) << hero << "'s button is far below the hero";
    }
}

// Goes through the children of the stage: the three named heroes must be in view and turned to the
// camera, and any other figure must be out of view.
TEST_F(ShippedScreens, TheHeroChoiceShowsTheThreeHeroesFacingThePlayerAndNoOneElse) {
    play("scene Welcome\nframes 1\n");
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Transform* stage = nullptr;
    for (Transform* root : engine->sceneRoots())
        if (root->gameObject().name() == "Stage") stage = root;
    ASSERT_NE(stage, nullptr);
    int heroes = 0;
    for (Transform* t : stage->children()) {
        const std::string& name = t->gameObject().name();
        if (t->children().empty()) continue; // a point, no figure
        // A point 1.8 above the figure's position stands for the head.
        Vector3 head = camera->worldToScreenPoint(t->position() + Vector3{0, 1.8f, 0});
        // In view means in front of the camera, with z above 0, and inside the 1280 by 720 screen
        // widened by 40 on each side. The z test is needed because a point behind the camera can
        // also project to screen coordinates.
        bool inView = head.z > 0 && head.x > -40 && head.x < 1320 && head.y > -40 && head.y < 760;
        if (name == "Arthur" || name == "ZiMo" || name == "Flora") {
            ++heroes;
            EXPECT_TRUE(inView) << name;
            Vector3 toCamera = camera->transform().position() - t->position();
            // A dot product on the ground plane, with height left out. Above 0 means the hero
            // faces less than 90 degrees away from the camera: forward (0, -1) with the camera at
            // (0, -5) gives 5.
            EXPECT_GT(t->forward().x * toCamera.x + t->forward().z * toCamera.z, 0) << name << " turns his back";
        } else {
            // Arthur's escort waits out of sight until she walks in with him.
            EXPECT_FALSE(inView) << name << " stands in view beside the heroes at " << head.x << "," << head.y;
        }
    }
    // A hero missing from the stage would otherwise go unnoticed by the loop.
    EXPECT_EQ(heroes, 3);
}

// Follows one MenuFocus through title, battle, map panel and revive panel. It keeps its state
// between looks and learns of a changed screen only through look(), so that call comes after each
// script and before the focus is read.
TEST_F(ShippedScreens, ThePadPlaysOnTheBattleScreenAndWalksThePanelsThatOpen) {
    client::MenuFocus focus;
    auto look = [&] { focus.update(layoutWidgets(*engine, {})); };
    // A dash stands for no focus, so the comparisons never go through a null pointer.
    auto focused = [&] { return focus.focused() ? focus.focused()->name() : std::string("-"); };

    // A game is started and left again first, so that the title has a save to resume and stays on
    // screen.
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
    // back() names the button that closes the panel but does not press it, which is why the script
    // taps it next.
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
    // With no close button to offer, this call itself ends the menu mode: the focus is inactive
    // straight after, with no look() in between.
    EXPECT_EQ(focus.back(), nullptr);
    EXPECT_FALSE(focus.active());
    // The revive panel comes up on its own when the hero falls.
    play("set player.valueHP 0\nwait 2.5\n");
    look();
    EXPECT_TRUE(focus.active());
    ASSERT_NE(focus.focused(), nullptr);
    EXPECT_NE(SceneLoader::pathOf(*focus.focused()).find("/BuyBack/"), std::string::npos) << focused();
}

// Takes the expected kind of each item from its own record and compares it with what the client
// draws, so an item added to the table without a picture shows up here.
TEST(ItemPictures, EveryItemOfTheTableIsDrawnAsItsKind) {
    using client::ItemKind;
    // By equipment slot; a weapon is a staff or a blade; the two pick-ups are the stone and the potion.
    const ItemKind bySlot[] = {ItemKind::Helmet, ItemKind::Sword, ItemKind::Shield, ItemKind::Armour, ItemKind::Amulet};
    int items = 0;
    for (const auto& [name, text] : ItemConstant::all()) {
        Json record = Json::parse(*text);
        int32_t id = record["id"].get<int32_t>();
        ItemKind kind = client::itemKindOf(id);
        ++items;
        // Items without a position cannot be worn; these are the pick-ups, told apart by their id.
        if (record["position"].empty()) {
            EXPECT_EQ(kind, id == 20000 ? ItemKind::Stone : ItemKind::Potion) << name;
            continue;
        }
        // The first position listed indexes bySlot, so it has to be 0 to 4: position 1 gives a
        // sword. A name with Staff in it then overrides the slot's kind.
        ItemKind want = bySlot[record["position"][0].get<int>()];
        if (record["name"].get<std::string>().find("Staff") != std::string::npos) want = ItemKind::Staff;
        EXPECT_EQ(kind, want) << name;
        // The id must also come back out of the sprite name built from it.
        EXPECT_EQ(client::itemIdOfSprite("sprite/item/item_" + std::to_string(id)), id);
    }
    EXPECT_GE(items, 40);
    EXPECT_EQ(client::itemKindOf(123456), ItemKind::Unknown);
    // A sprite name that holds no item id gives nothing rather than a wrong number.
    EXPECT_EQ(client::itemIdOfSprite("sprite/item/Icons/wizard_icon_01"), std::nullopt);
    // Each kind is a picture of its own.
    std::vector<size_t> shapes;
    for (ItemKind kind : {ItemKind::Helmet, ItemKind::Sword, ItemKind::Staff, ItemKind::Shield, ItemKind::Armour,
                          ItemKind::Amulet, ItemKind::Stone, ItemKind::Potion}) {
        // Points are given as fractions of the picture's square, so they have to lie between 0 and
        // 1, with 0.01 allowed for rounding.
        std::vector<client::Shape> picture = client::itemPicture(kind, {0.8f, 0.1f, 0.9f, 1});
        EXPECT_GE(picture.size(), 3u);
        for (const client::Shape& s : picture)
            for (Vector2 p : s.points)
                EXPECT_TRUE(p.x >= -0.01f && p.x <= 1.01f && p.y >= -0.01f && p.y <= 1.01f) << static_cast<int>(kind);
    }
}

// Sets up known items and skills by script, then checks two things on each screen: which picture a
// widget gets, and which open panels count as modal, that is, hide what lies under them.
TEST_F(ShippedScreens, ItemsSkillsAndHeroesArePicturesAndDetailPanelsHideWhatLiesUnder) {
    using client::DecorKind;
    using client::ItemKind;
    // modalPanels gives indices into the very list it was passed, so they are turned into paths
    // before that list goes out of scope.
    auto modalNames = [&] {
        std::vector<Widget> widgets = layoutWidgets(*engine, {});
        std::vector<std::string> names;
        for (size_t i : client::modalPanels(widgets))
            names.push_back(SceneLoader::pathOf(*widgets[i].object));
        return names;
    };
    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\n");
    client::Decor avatar = decorOf(*engine, "Avatar");
    EXPECT_EQ(avatar.kind, DecorKind::Portrait);
    EXPECT_EQ(avatar.detail, static_cast<int>(client::Hero::Knight));
    // The streamed message is evaluated only when the check fails, that is, when there is a name,
    // so front() is not called on an empty list.
    EXPECT_TRUE(modalNames().empty()) << modalNames().front();
    play("tap MapButton\nframes 1\n");
    EXPECT_EQ(modalNames(), std::vector<std::string>{"/World/Canvas/BattleScreen/MapPanel"});
    play("tap MapCloseButton\nframes 1\n");

    // The package: a cell of each kind and a helmet worn.
    play("set package_list [{\"uid\": 11, \"itemId\": 5004, \"itemlv\": 1, \"position\": 1, \"itemStar\": 1}, "
         "{\"uid\": 12, \"itemId\": 5000, \"itemlv\": 1, \"position\": 0, \"itemStar\": 1}, "
         "{\"uid\": 13, \"itemId\": 5024, \"itemlv\": 1, \"position\": 1, \"itemStar\": 1}, "
         "{\"uid\": 14, \"itemId\": 5008, \"itemlv\": 1, \"position\": 2, \"itemStar\": 1}, "
         "{\"uid\": 15, \"itemId\": 5012, \"itemlv\": 1, \"position\": 3, \"itemStar\": 1}, "
         "{\"uid\": 16, \"itemId\": 5028, \"itemlv\": 1, \"position\": 4, \"itemStar\": 2}]\n"
         "set current_item [{\"uid\": 17, \"itemId\": 5001, \"itemlv\": 1, \"position\": 0, \"itemStar\": 2}]\n"
         "tap PackageButton\nframes 1\n");
    std::vector<int> kinds;
    for (const Widget& w : layoutWidgets(*engine, {}))
        if (client::Decor d = client::decorFor(*w.object); d.kind == DecorKind::ItemPicture) kinds.push_back(d.detail);
    std::vector<int> want;
    for (ItemKind k : {ItemKind::Sword, ItemKind::Helmet, ItemKind::Staff, ItemKind::Shield, ItemKind::Armour,
                       ItemKind::Amulet, ItemKind::Helmet})
        want.push_back(static_cast<int>(k));
    // Both lists are sorted because only the set of pictures matters, not the layout order. Helmet
    // is expected twice, once from the bag and once worn.
    std::sort(kinds.begin(), kinds.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(kinds, want);
    EXPECT_TRUE(modalNames().empty());
    // The detail panel must show the tapped item's kind, and it becomes the one modal panel where
    // there was none before.
    play("tap Equip_5004_1_11_0\nframes 1\n");
    EXPECT_EQ(decorOf(*engine, "ItemInfoImage").detail, static_cast<int>(ItemKind::Sword));
    EXPECT_EQ(modalNames(), std::vector<std::string>{"/Canvas/PackageScreen/ItemInfo"});

    // The store's detail panel.
    play("scene Scene_1\nframes 1\ntap StoreButton\nframes 1\ntap Item_5008\nframes 1\n");
    EXPECT_EQ(decorOf(*engine, "ItemInfoImage").detail, static_cast<int>(ItemKind::Shield));
    EXPECT_EQ(modalNames(), std::vector<std::string>{"/Canvas/StoreScreen/ItemInfo"});

    // The skill tree: the skills' icons as on the battle screen; a gift learned shuts out the others.
    play("scene Scene_1\nframes 1\nset level 5\nset availableSkillPoints 5\ntap SkillButton\nframes 1\n");
    for (int skill = 1; skill <= 4; ++skill) {
        client::Decor d = decorOf(*engine, "lot0" + std::to_string(skill));
        EXPECT_EQ(d.kind, DecorKind::SkillPicture);
        // Skills count from 1 and the icon table from 0. The second gift of each skill carries the
        // same icon as the skill itself.
        EXPECT_EQ(d.icon, client::icons::kSkills[skill - 1]);
        EXPECT_EQ(decorOf(*engine, "lot_" + std::to_string(skill) + "-2").icon, client::icons::kSkills[skill - 1]);
    }
    // Checked before anything is learned, so that the lock found further down is known to come
    // from the learning.
    EXPECT_FALSE(decorOf(*engine, "lot_3-1").locked);
    play("tap Equip_3-2\nframes 1\n");
    EXPECT_EQ(modalNames(), std::vector<std::string>{"/Canvas/SkillScreen/SkillInfo"});
    EXPECT_EQ(decorOf(*engine, "SkillInfoImage").icon, client::icons::kCurse);
    play("tap 3_2\nframes 1\ntap SkillInfoClose\nframes 1\n");  // the learn button bears the gift's name
    // Learning 3-2 locks the other two gifts of the third skill, but neither itself nor a gift of
    // another skill.
    EXPECT_TRUE(decorOf(*engine, "lot_3-1").locked);
    EXPECT_FALSE(decorOf(*engine, "lot_3-2").locked);
    EXPECT_TRUE(decorOf(*engine, "lot_3-3").locked);
    EXPECT_FALSE(decorOf(*engine, "lot_2-1").locked);

    // The hero choice's detail panel and the slot screen show the heroes' portraits.
    play("scene Welcome\nframes 1\ntap ResumeGame\nframes 1\n");
    // There is a single saved game, so just one of the slots shows a hero.
    EXPECT_EQ(countDecor(*engine, DecorKind::Portrait), 1);
}

// The icon goes right behind the amount, whatever the number of spaces there: one, two or three
// all end up as a single one on either side. In "-1   Lv +1" only the leading -1 is a price, and a
// text with no amount is left as it is.
TEST(Prices, TheCurrencysIconGoesInTheGapOrBesideTheAmount) {
    const std::pair<const char*, const char*> cases[] = {
        {"-1  UpLv", "-1 $ UpLv"},     {"-1   Lv +1", "-1 $ Lv +1"}, {"-65", "-65 $"},
        {"-1 Reset", "-1 $ Reset"},    {"Respawn -1", "Respawn -1 $"}, {"-5 Join it", "-5 $ Join it"},
        {"Buy", "Buy"},                {"", ""},                       {"-1  ", "-1 $"},
    };
    for (const auto& [text, priced] : cases)
        EXPECT_EQ(client::pricedText(text, "$"), priced) << '"' << text << '"';
}

TEST_F(ShippedScreens, ThePricesOfThePackageAndTheStoreSayTheirCurrency) {
    using client::DecorKind;
    // The price texts of the screen, by the buttons they are on.
    auto prices = [&] {
        // Keyed by the name of the button that holds the price text, with the currency's icon as
        // the value.
        std::map<std::string, uint32_t> out;
        for (const Widget& w : layoutWidgets(*engine, {})) {
            client::Decor d = client::decorFor(*w.object);
            if (d.kind == DecorKind::Price) out[w.object->transform().parent()->gameObject().name()] = d.icon;
        }
        return out;
    };
    play("scene Welcome\nframes 1\ntap ArthurButton\nwait 1.2\ntap Confirm\nframes 1\nwait 10.2\nset stone 70\n"
         "tap StoreButton\nframes 1\ntap Item_5004\nframes 1\n");
    // Comparing the whole map also shows that no other widget on the screen is taken for a price.
    EXPECT_EQ(prices(), (std::map<std::string, uint32_t>{{"BuyStone", client::icons::kStone},
                                                         {"BuyDiamond", client::icons::kDiamond}}));
}
