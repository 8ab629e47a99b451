/*
 * Binds the game's component types, handlers and console paths to the engine, and returns its
 * static state to the starting values. Registration runs once per process behind a flag, while the
 * reset can run as often as wanted. The two are independent: a reset leaves the flag and the
 * registrations in place, so no second registration is needed afterwards.
 */
#include "game/Game.h"

#include "activities/BuyBackAction.h"
#include "activities/ExtraBossRewardAction.h"
#include "ads/RewardedAdsScript.h"
#include "content/CameraFollow.h"
#include "content/DataSaveController.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "content/PlotScence.h"
#include "content/WelcomeAction.h"
#include "effects/AudioUtil.h"
#include "game/ConsoleCommands.h"
#include "game/ConsoleGame.h"
#include "game/register/Registration.h"
#include "platform/EngineTypes.h"
#include "player/PlayerMoveController.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"

namespace vh {

void registerGame() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from inside one of the registrations returns at
    // once.
    done = true;
    registerEngineTypes();
    registerStateTypes();
    registerContentTypes();
    registerPlayerTypes();
    registerEffectsTypes();
    registerHazardsTypes();
    registerEnemiesTypes();
    registerBossesTypes();
    registerWorldTypes();
    registerItemsTypes();
    registerActivitiesTypes();
    registerAdsTypes();
    registerConsoleGame();
    registerConsoleCommands();
}

void resetGameState() {
    BattleCache::resetForTests();
    EnemyTextModuleCache::resetForTests();
    PlayerSelectController::clear();
    DataSaveController::clear();
    // This value and plotNum below are written out by hand, so they must be kept equal to the
    // initial values of those statics.
    WelcomeAction::isResume = true;
    SkillUpdate::clearWizardSKill13Cache();
    CameraFollow::plotNum = -1;
    CameraFollow::mainCamera.reset();
    PlotScence::resetWalkTimes();
    ExpUtil::resetForTests();
    AudioUtil::resetForTests();
    RewardedAdsScript::resetForTests();
    PlayerMoveController::resetForTests();
    BuyBackAction::resetForTests();
    ExtraBossRewardAction::resetForTests();
}

} // namespace vh
