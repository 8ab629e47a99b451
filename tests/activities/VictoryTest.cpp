// The final scene as shipped: it records the ending, shows the unlocked pages' pictures in turn and
// carries play on in the first chapter.
#include "activities/VictoryAction.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "game/Game.h"
#include "platform/BuildInfo.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "state/BattleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace vh;

namespace {

// A 64th of a second is exact in binary floating point, so 320 frames add up to exactly five
// seconds and the turn limits can be tested to the frame.
constexpr float kFrame = 1.0f / 64;

// Runs the shipped ending scene in a temporary folder with its own small resource table. The
// mission list and the other progress are static, so they are reset before and after each test to
// keep one from leaking into the next.
class Victory : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep runs going on at the same time out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() / ("vh-victory-" + std::to_string(::getpid())) /
              info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "scenes");
        std::filesystem::copy_file(std::filesystem::path(BuildInfo::sourceAssetsDir()) / "scenes" / "VictoryInTheEnd.json",
                                   dir / "assets" / "scenes" / "VictoryInTheEnd.json");
        // Leaving the ending loads this scene, so an empty one is enough for the test to arrive
        // in.
        std::ofstream(dir / "assets" / "scenes" / "Scene_1.json") << R"({"name": "Scene_1", "objects": []})";
        // Page 11 has no picture.
        std::ofstream(dir / "assets" / "resources.json")
            << R"({"sprites": {"sprite/end_pic/9": {}, "sprite/end_pic/12": {}}})";
        registerGame();
        EngineConfig config;
        config.assetsDir = (dir / "assets").string();
        config.dataDir = (dir / "data").string();
        engine = std::make_unique<Engine>(config);
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        engine.reset();
        // The folder goes last, once the engine that was set up on it has been destroyed.
        std::filesystem::remove_all(dir);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kFrame);
    }
    // Missions must be set before this call, because the scene adds End and gathers its pages on
    // entry. The load takes effect during the tick, so the active scene is checked after one
    // frame. The result is null if the scene has no such component.
    VictoryAction* enter() {
        SceneManager::loadScene("VictoryInTheEnd");
        frames(1);
        EXPECT_EQ(SceneManager::activeSceneName(), "VictoryInTheEnd");
        EXPECT_TRUE(SceneManager::lastProblems().empty())
            << ::testing::PrintToString(SceneManager::lastProblems());
        return static_cast<VictoryAction*>(engine->firstComponentOfType("VictoryAction"));
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

// The three missions unlock 9, 11 and 12 in that order, and the added End unlocks none. Six turns
// make two full rounds, which also shows that the list starts over after 12.
TEST_F(Victory, TheEndingIsRecordedOnceAndTheUnlockedPagesTakeTurnsEveryFiveSeconds) {
    BattleCache::mission = {"1-1", "1", "4"};
    VictoryAction* v = enter();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->finalWords && v->image);
    EXPECT_EQ(BattleCache::mission, (std::vector<std::string>{"1-1", "1", "4", "End"}));
    EXPECT_EQ(v->bookList, (std::vector<std::string>{"9", "11", "12"}));

    // 9, then 11 whose picture is missing (its turn passes, the text stays), then 12, and again.
    struct Turn {
        const char* picture;
        const std::string* words;
    } turns[] = {{"sprite/end_pic/9", &Constant::END_9},   {"sprite/end_pic/9", &Constant::END_9},
                 {"sprite/end_pic/12", &Constant::END_12}, {"sprite/end_pic/9", &Constant::END_9},
                 {"sprite/end_pic/9", &Constant::END_9},   {"sprite/end_pic/12", &Constant::END_12}};
    for (size_t i = 0; i < std::size(turns); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v->image->spritePath(), turns[i].picture);
        EXPECT_EQ(v->finalWords->text, *turns[i].words);
        // Runs 319 of the 320 frames of a turn; the picture must hold until the last one, which is
        // run after the check.
        frames(5 * 64 - 1);
        EXPECT_EQ(v->image->spritePath(), turns[i].picture) << "each turn lasts five seconds";
        frames(1);
    }

    // The mission list outlives the scene, so a second visit finds End already in it and the size
    // stays at four.
    SceneManager::loadScene("VictoryInTheEnd");
    frames(1);
    EXPECT_EQ(BattleCache::mission.size(), 4u) << "\"End\" is not added twice";
}

// Neither code unlocks a page, so the page list is empty. Twelve seconds covers more than two
// turns, enough for a timer stepping through an empty list to show itself.
TEST_F(Victory, WithoutAnUnlockedPageTheSceneShowsNothing) {
    BattleCache::mission = {"End", "3-1-2"};
    VictoryAction* v = enter();
    ASSERT_NE(v, nullptr);
    frames(64 * 12);
    EXPECT_EQ(v->image->spritePath(), "");
    EXPECT_EQ(v->finalWords->text, "");
    EXPECT_EQ(BattleCache::mission.size(), 2u);
}

TEST_F(Victory, ContinuingPlaysOnInTheFirstChapterWithEverythingOwned) {
    BattleCache::mission = {"1", "4"};
    // Starts away from chapter 1, so that the change back to it can be seen.
    BattleCache::scenceId = 6;
    BattleCache::diamond = 9;
    BattleCache::level = 30;
    enter();
    engine->input().queueTap("Exit");
    // The first frame handles the tap, whose result is checked before going on; the second gives
    // the requested scene change time to happen.
    frames(1);
    ASSERT_FALSE(engine->input().lastTapFailed()) << engine->input().lastTapError();
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1");
    EXPECT_EQ(BattleCache::scenceId, 1);
    EXPECT_EQ(BattleCache::playerPosition, (Vector3{0, 0.2f, -25})) << "at the town's spawn";
    EXPECT_EQ(BattleCache::diamond, 9);
    EXPECT_EQ(BattleCache::level, 30);
    EXPECT_EQ(BattleCache::mission, (std::vector<std::string>{"1", "4", "End"}));
}

} // namespace
