/*
 * Writes a throwaway assets folder, starts an engine on it and fills the active scene with the few
 * objects that the scene flow needs. The order in SetUp matters: the files must be there before
 * the engine starts, and "Here" is loaded and ticked before the camera and hero are created in it.
 * Game state is global, so it is blanked both before and after a test. Tests then move time on
 * with frames or run and read the result through scene and hero.
 */
#pragma once
// A fresh engine over a small assets folder whose chapter scenes are empty, with a blank game state,
// a battle camera and a stand-in hero ("Player": a body, a box and a trigger sword), for the scene
// flow tests. One physics step per frame.
#include "content/CameraFollow.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "content/PlotScence.h"
#include "game/Game.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "state/BattleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace vh::test {

class WorldFixture : public ::testing::Test {
protected:
    // run divides by this and adds 0.5 before cutting to a whole number, so half a second gives 25
    // frames even when the float quotient lands just under 25.
    static constexpr float kStep = 0.02f; // one physics step per frame

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterized tests contain slashes, which would turn into extra folder levels.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test programs running at the same time out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("vh-world-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "scenes");
        for (const char* scene :
             {"Scene_1", "Scene_2", "Scene_3", "Scene_4", "Scene_5", "VictoryInTheEnd", "Here"}) {
            std::ofstream(dir / "assets" / "scenes" / (std::string(scene) + ".json"))
                << R"({"name": ")" << scene << R"(", "objects": []})";
        }
        std::ofstream(dir / "assets" / "resources.json")
            << R"({"sprites": {"Sprite/Cristalred": {"color": [1, 0, 0, 1]}}, "fonts": {"fonts/main": {}}})";
        EngineConfig config;
        config.seed = 7;
        config.assetsDir = (dir / "assets").string();
        config.dataDir = (dir / "data").string();
        engine = std::make_unique<Engine>(config);
        resetGameState();
        SceneManager::loadScene("Here");
        engine->tick(kStep);

        GameObject* cam = GameObject::create("Main Camera");
        cam->addComponent<Camera>();
        cam->addComponent<CameraFollow>();
        hero = GameObject::create("Player");
        auto* body = hero->addComponent<Rigidbody>();
        body->useGravity = false;
        hero->addComponent<BoxCollider>()->size = {1, 2, 1};
        GameObject* sword = GameObject::create("PlayerSwordCollider");
        // With false the sword keeps its local values instead of its world position, and the next
        // line places it relative to the hero.
        sword->transform().setParent(&hero->transform(), false);
        sword->transform().setLocalPosition({0, 1, 0.6f});
        auto* blade = sword->addComponent<BoxCollider>();
        blade->isTrigger = true;
        blade->size = {0.2f, 0.2f, 1.2f};
        hero->transform().setPosition({50, 0.2f, 50});
        // Game code finds the hero through this global, so it must point at this test's object.
        PlayerSelectController::player = &hero->transform();
    }
    void TearDown() override {
        resetGameState();
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kStep);
    }
    // Frames for that many seconds.
    void run(float seconds) { frames(static_cast<int>(seconds / kStep + 0.5f)); }
    void placeHero(Vector3 p) { hero->transform().setPosition(p); }
    static std::string scene() { return SceneManager::activeSceneName(); }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    GameObject* hero = nullptr;
};

} // namespace vh::test
