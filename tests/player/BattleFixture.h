/*
 * Gives a test a running engine on a temporary folder, with helpers to load, step and inspect a
 * battle. SetUp writes the assets, creates the Engine on them, resets the game's statics,
 * registers the hero prefabs and fills in the player's record, in that order. A test then changes
 * the statics it needs, calls loadBattle and moves time on with frames or seconds. The lookup
 * helpers search anew on each call, so they follow scene changes and hero swaps. Game state lives
 * in statics that outlast an engine, so it is reset before and after a test.
 */
#pragma once
// A chapter scene on a small data folder of its own: "World" holding the battle screen template,
// stand-in hero models of the shape the real ones have, an enemy builder, and every static of the
// game back to its program-start value.
#include "activities/BuyBackAction.h"
#include "ads/RewardedAdsScript.h"
#include "content/CameraFollow.h"
#include "content/DataSaveController.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/BuildInfo.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/MeshRenderer.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "player/PlayerActionController.h"
#include "player/DragonKnightMoveController.h"
#include "player/PlayerMoveController.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace vh::test {

// Frame and animation lengths are binary fractions, so times add up exactly.
constexpr float kFrame = 1.0f / 64;

inline constexpr const char* kHeroPaths[] = {"Prefabs/PrefabPlayer/prefaps/arthur_01",
                                             "Prefabs/Mryotaisu/Prefabs/Muryotaisu",
                                             "Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02"};

// The attack, active, passive and roll states last 0.5 s, which is 32 frames, and fall back to
// idle by themselves. Walk and Dead act as levels: setting one enters its state, clearing it leads
// back to idle. Dead is taken from any state, Walk only from idle.
inline constexpr const char* kHeroController = R"({
  "defaultState": "arthur_idle_01",
  "states": [
    {"name": "arthur_idle_01", "length": 1, "loop": true},
    {"name": "arthur_walk_01", "length": 1, "loop": true},
    {"name": "arthur_attack_01", "length": 0.5, "next": "arthur_idle_01"},
    {"name": "arthur_active_01", "length": 0.5, "next": "arthur_idle_01"},
    {"name": "arthur_passive_01", "length": 0.5, "next": "arthur_idle_01"},
    {"name": "arthur_roll_01", "length": 0.5, "next": "arthur_idle_01"},
    {"name": "arthur_dead_01", "length": 1}
  ],
  "parameters": [{"name": "Walk"}, {"name": "Dead"}],
  "transitions": [
    {"from": "Any", "to": "arthur_dead_01", "conditions": [{"parameter": "Dead"}]},
    {"from": "arthur_dead_01", "to": "arthur_idle_01", "conditions": [{"parameter": "Dead", "value": false}]},
    {"from": "arthur_idle_01", "to": "arthur_walk_01", "conditions": [{"parameter": "Walk"}]},
    {"from": "arthur_walk_01", "to": "arthur_idle_01", "conditions": [{"parameter": "Walk", "value": false}]}
  ]
})";

// Has no parameters or transitions: a test picks a state with play(). The attacks return to Idle
// after a second, while Defend names no next state.
inline constexpr const char* kEnemyController = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Basic Attack", "length": 1, "next": "Idle"},
    {"name": "Claw Attack", "length": 1, "next": "Idle"},
    {"name": "Flame Attack", "length": 1, "next": "Idle"},
    {"name": "Defend", "length": 1}
  ]
})";

// Parses a controller from memory; `path` is handed to fromJson along with it and no file is
// opened here. A faulty text fails the test with the parser's message, but the function still
// returns the null controller.
inline std::shared_ptr<const AnimatorController> controller(const char* json, const char* path) {
    std::string error;
    auto c = AnimatorController::fromJson(Json::parse(json), path, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Makes the parent folders first, since opening a file does not create them. The stream is a
// temporary, so the text is flushed and the file closed before the function returns.
inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class BattleScene : public ::testing::Test {
protected:
    // Some tests call SetUp and TearDown themselves for each case, inside the pair the framework
    // runs. SetUp therefore clears the folder and replaces an engine that may still exist;
    // whatever a test puts into the statics has to come after it.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterized tests contain slashes, which would split the folder name:
        // "A/B.C/0" becomes "A_B.C_0".
        for (char& c : name)
            if (c == '/') c = '_';
        // The process number keeps test programs running side by side apart, the test name keeps
        // tests of one program apart.
        dir = std::filesystem::temp_directory_path() / ("vh-player-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(dir);
        writeAssets(dir / "assets");

        registerGame();
        EngineConfig config;
        // A fixed seed makes a run repeatable.
        config.seed = 7;
        config.assetsDir = (dir / "assets").string();
        config.dataDir = (dir / "data").string();
        engine = std::make_unique<Engine>(config);
        resetGameState();
        addHeroTemplates();

        // Filled in after resetGameState, which would wipe it. Limits of 1000 and 100 give bar
        // scales that are easy to read: 250 health shows as 0.25.
        HeroBaseVO& p = BattleCache::player;
        p.id = 1;
        p.name = "Arthur";
        p.level = 1;
        p.valueHP = p.limitHP = 1000;
        p.valueMP = p.limitMP = 100;
        p.speed = 8;
        p.phsicalAttackInterval = 1;
        p.phsicalOffense = p.magicalOffense = 150;
        p.phsicalDeffense = p.magicalDeffense = 20;
        BattleCache::level = 1;
        PlayerSelectController::roleId = 1;
    }
    // The statics refer to objects of the engine, so they are reset while it still lives, and the
    // folder goes once the engine has let go of it. A second call in a row is fine: resetting an
    // empty pointer and removing a missing folder do nothing.
    void TearDown() override {
        resetGameState();
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    // The screen template is copied from the source tree, so tests check the layout the game uses;
    // the scenes around it are minimal.
    static void writeAssets(const std::filesystem::path& assets) {
        std::filesystem::create_directories(assets / "prefabs" / "ui");
        std::filesystem::copy_file(std::filesystem::path(BuildInfo::sourceAssetsDir()) / "prefabs" / "ui" /
                                       "BattleCanvas.json",
                                   assets / "prefabs" / "ui" / "BattleCanvas.json");
        writeFile(
            assets / "scenes" / "Scene_1.json",
            R"({"name": "Scene_1", "objects": [{"name": "World", "children": [{"prefab": "UI/BattleCanvas"}]}]})");
        // Empty scenes are enough here: the menu and exit buttons need a target whose name can be
        // read after the change.
        for (const char* scene : {"Welcome", "BattlePreparetion", "SkillPreparetion", "Store"})
            writeFile(assets / "scenes" / (std::string(scene) + ".json"),
                      std::string(R"({"name": ")") + scene + R"(", "objects": []})");
        // The entries carry no settings, as tests compare sprite paths and not pictures.
        writeFile(assets / "resources.json", R"({"sprites": {
            "sprite/wizard_avatar": {}, "sprite/stalker_avatar": {}, "sprite/Cristalred": {},
            "sprite/item/Icons/wizard_icon_01_nobg": {}, "sprite/item/Icons/wizard_icon_02_nobg": {},
            "sprite/item/Icons/wizard_icon_03_nobg": {}}})");
    }

    // Makes a template for use as a prefab, not an object of the running scene, optionally below
    // another one.
    GameObject* asset(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = engine->createGameObject(name, /*asset=*/true);
        if (parent) go->transform().setParent(&parent->transform(), false);
        return go;
    }

    // A hero model: animator, body without gravity, box collider; "Sword" with its collider,
    // "Sheild" with its collider and the inactive "ProtectSheild", deeper in the hierarchy.
    GameObject* heroTemplate(const std::string& path, bool stalker) {
        // The part after the last slash becomes the name: ".../prefaps/arthur_01" gives
        // "arthur_01". Without a slash rfind returns npos, adding 1 wraps to 0 and the whole path
        // is used.
        GameObject* root = asset(path.substr(path.rfind('/') + 1));
        root->addComponent<Animator>()->setController(controller(kHeroController, "Animators/hero"));
        root->addComponent<Rigidbody>()->useGravity = false;
        auto* box = root->addComponent<BoxCollider>();
        box->size = {1, 2, 1};
        // Half the height up, so the box stands on the model's origin and reaches from 0 to 2.
        box->center = {0, 1, 0};
        GameObject* body = asset("Body", root);
        GameObject* hand = asset("RightHand", body);
        GameObject* sword = asset("Sword", hand);
        sword->transform().setLocalPosition({0.5f, 1, 0});
        sword->addComponent<MeshRenderer>();
        auto* blade = asset("PlayerSwordCollider", sword)->addComponent<BoxCollider>();
        // A trigger reports contacts without pushing what it meets.
        blade->isTrigger = true;
        if (stalker)
            for (int i = 1; i <= 3; ++i)
                asset("Stalker_Sword_" + std::to_string(i), sword);
        GameObject* sheild = asset("Sheild", asset("LeftHand", body));
        asset("PlayerSheildCollider", sheild)->addComponent<BoxCollider>()->isTrigger = true;
        asset("ProtectSheild", root)->setActive(false);
        engine->resources().addPrefab(path, root);
        return root;
    }
    void addHeroTemplates() {
        heroTemplate(kHeroPaths[0], false);
        heroTemplate(kHeroPaths[1], false);
        heroTemplate(kHeroPaths[2], true);
    }

    // Loads the chapter scene and runs its first frame.
    void loadBattle() {
        // loadScene only asks for the change; the tick carries it out. That tick also counts for
        // the timers, so they stand at 1/64 s when this returns. A failed ASSERT here leaves only
        // this function, and the calling test goes on.
        SceneManager::loadScene("Scene_1");
        engine->tick(kFrame);
        ASSERT_EQ(SceneManager::activeSceneName(), "Scene_1");
        ASSERT_NE(screen(), nullptr);
        ASSERT_NE(hero(), nullptr);
    }

    // The cast is unchecked and relies on the type name given to the lookup. Null when no such
    // component is found.
    PlayerActionController* screen() const {
        return static_cast<PlayerActionController*>(engine->firstComponentOfType("PlayerActionController"));
    }
    // Goes through the game's own reference instead of a name, so it follows the swap to the
    // dragon and back.
    GameObject* hero() const {
        Transform* t = PlayerSelectController::player.get();
        return t ? &t->gameObject() : nullptr;
    }
    // Null without a hero and for a hero that has no such controller; the dragon tests use it to
    // see the knight return.
    PlayerMoveController* move() const {
        return hero() ? hero()->getComponent<PlayerMoveController>() : nullptr;
    }
    Animator* heroAnimator() const { return hero() ? hero()->getComponent<Animator>() : nullptr; }
    // A widget of the battle screen by its path below "BattleScreen".
    GameObject* widget(const std::string& path) const {
        // World is looked up on each call because a scene change replaces it; a scene without one
        // gives null, as does a wrong path.
        GameObject* world = GameObject::find("World");
        if (!world) return nullptr;
        Transform* t = world->transform().find("Canvas/BattleScreen/" + path);
        return t ? &t->gameObject() : nullptr;
    }
    // Null both for a missing widget and for a widget without a T.
    template <class T> T* widget(const std::string& path) const {
        GameObject* go = widget(path);
        return go ? go->getComponent<T>() : nullptr;
    }

    // An enemy of the game state with its animator and its two attack colliders at `position`.
    GameObject* enemy(int32_t id, int32_t offence, Vector3 position = {0, 0, 0}) {
        HeroBaseVO e;
        e.id = id;
        e.name = "Enemy";
        e.valueHP = e.limitHP = 1000;
        e.limitMP = 100;
        e.phsicalAttackInterval = 1;
        e.phsicalOffense = e.magicalOffense = offence;
        e.phsicalDeffense = e.magicalDeffense = 10;
        e.level = 1;
        BattleCache::setEnemies(e);
        GameObject* go = GameObject::create("Enemy_1_" + std::to_string(id));
        go->transform().setPosition(position);
        auto* a = go->addComponent<Animator>();
        a->setController(controller(kEnemyController, "Animators/enemy"));
        BattleCache::setAnimatorList(id, a);
        for (const char* part : {"HeadCollider_", "BodyCollider_"}) {
            GameObject* c = GameObject::create(part + std::to_string(id));
            c->transform().setParent(&go->transform(), false);
            c->transform().setLocalPosition({0, std::string(part) == "HeadCollider_" ? 1.5f : 0.5f, 0});
            c->addComponent<BoxCollider>()->isTrigger = true;
        }
        return go;
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            engine->tick(dt);
    }
    // Rounds to the nearest whole number of frames: 0.6 s is 38.4 frames and runs 38, 10.5 s runs
    // exactly 672. The step is kFrame, so tests of other frame rates call frames with their own.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    bool logged(std::string_view fragment) const { return engine->log().contains(fragment); }

    std::filesystem::path dir;
    // Owns the scene's objects, so raw pointers from the helpers do not outlive it or a scene
    // change.
    std::unique_ptr<Engine> engine;
};

} // namespace vh::test
