// One reset for the whole game state: what a played game leaves in the statics is gone after
// resetGameState, as the programs and every test fixture rely on.
#include "activities/ExtraBossRewardAction.h"
#include "content/CameraFollow.h"
#include "content/DataSaveController.h"
#include "content/PlayerSelectController.h"
#include "content/Plot1Scence.h"
#include "content/Plot5Scence.h"
#include "content/PlotScence.h"
#include "content/WelcomeAction.h"
#include "game/Game.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "player/DragonKnightMoveController.h"
#include "player/PlayerMoveController.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace vh {
namespace {

// Takes the console's view of the state after a reset, dirties many statics, resets again and
// compares. The single checks at the end are needed as well: both snapshots follow a reset, so a
// wrong start value would appear in both and still compare equal.
TEST(GameReset, PutsEveryStaticBackToItsProgramStartValue) {
    registerGame();
    EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "vh-game-reset-unused").string();
    Engine engine(config);
    std::ostringstream sink;
    Console console(engine, sink, sink);
    // Earlier tests in the same process may have changed the statics, so the reference snapshot is
    // taken only after a reset.
    resetGameState();
    const Json fresh = console.stateJson();

    // What a game in the dragon valley leaves behind.
    BattleCache::level = 12;
    BattleCache::gold = 300;
    BattleCache::scenceId = 4;
    BattleCache::mission = {"1", "2"};
    BattleCache::skillLv.add(1, "3:3");
    BattleCache::playerPosition = {1, 2, 3};
    BattleCache::isInFight = true;
    PlayerSelectController::roleId = 2;
    DataSaveController::loadFile = "load_2.txt";
    // The start value here is true, so false is the value that shows a missed reset.
    WelcomeAction::isResume = false;
    CameraFollow::plotNum = 3;
    PlayerMoveController::hitedStunnedTime = 0.5f;
    DragonKnightMoveController::hitedStunnedTime = 0.25f;
    SkillUpdate::wizardSkill13Gain = 40;
    ExpUtil::needExp = 900;
    Plot1Scence::playerWalkTime = 0;
    Plot5Scence::playerWalkTime = -1;
    ExtraBossRewardAction::picIdArray = {"1000-2"};
    // Proves that the changes show up in the state at all; otherwise the comparison after the
    // reset could pass without testing anything.
    ASSERT_NE(console.stateJson(), fresh);

    resetGameState();
    EXPECT_EQ(console.stateJson(), fresh);
    // An unset position is marked in z by a constant, so the check names that constant.
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition);
    // The stun times start at -1, so a reset that merely zeroed them would fail here.
    EXPECT_EQ(DragonKnightMoveController::hitedStunnedTime, -1);
    EXPECT_EQ(PlayerMoveController::hitedStunnedTime, -1);
    EXPECT_EQ(SkillUpdate::wizardSkill13Gain, 0);
    EXPECT_EQ(ExpUtil::needExp, 0);
    EXPECT_EQ(Plot1Scence::playerWalkTime, PlotScence::kWalkTime);
    EXPECT_EQ(Plot5Scence::playerWalkTime, PlotScence::kWalkTime);
    EXPECT_TRUE(ExtraBossRewardAction::picIdArray.empty());
    EXPECT_TRUE(WelcomeAction::isResume);
}

} // namespace
} // namespace vh
