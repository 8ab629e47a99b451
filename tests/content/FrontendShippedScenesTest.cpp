// The front-end scenes on the shipped models rather than the stand-ins.
#include "content/PlayerSelectController.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace vh;

namespace {

class FrontendShippedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's data, and the removal below clears what an earlier process with the same id may
        // have left.
        dir = std::filesystem::temp_directory_path() / ("vh-frontend-shipped-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        EngineConfig config;
        config.dataDir = dir.string();
        engine = std::make_unique<Engine>(config);
        registerGame();
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        // The engine was given dir as its data directory, so it goes before that directory is
        // deleted.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(1.0f / 60);
    }
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(FrontendShippedScenes, LoadWithEveryReferenceResolved) {
    for (const char* name : {"Welcome", "HeroSelect", "SaveDataSelect"}) {
        SCOPED_TRACE(name);
        SceneManager::loadScene(name);
        frames(1);
        EXPECT_EQ(SceneManager::lastProblems(), std::vector<std::string>{});
    }
}

TEST_F(FrontendShippedScenes, ArthursShowcaseRunsOnTheShippedModels) {
    SceneManager::loadScene("HeroSelect");
    frames(1);
    auto* screen =
        dynamic_cast<PlayerSelectController*>(engine->firstComponentOfType("PlayerSelectController"));
    ASSERT_NE(screen, nullptr);
    screen->checkDetail(1);
    ASSERT_TRUE(screen->dragon);
    ASSERT_TRUE(screen->checkTraget);
    frames(2);
    // checkTraget changes hands during the showcase: at this point it carries the "Dragon Fly"
    // flag, and once the walk is over it must be arthur's own animator.
    EXPECT_TRUE(screen->checkTraget->getBool("Dragon Fly"));
    EXPECT_TRUE(screen->arya->getComponent<Animator>()->getBool("Walk"));
    // Two hundred ticks of 1/60 second are about 3.3 seconds. The limit makes a showcase that does
    // not get back to kIdle fail in the expectations below instead of hanging the run.
    for (int n = 0; n < 200 && screen->walkTime != PlayerSelectController::kIdle; ++n)
        frames(1);
    EXPECT_FALSE(screen->dragon);
    EXPECT_EQ(screen->checkTraget.get(), screen->arthur->getComponent<Animator>());
    EXPECT_EQ(screen->checkTraget->getCurrentAnimatorStateInfo().name, "arthur_attack_01");
    EXPECT_TRUE(screen->arthur->getComponentInChildren<Light>(true)->enabled());
}

} // namespace
