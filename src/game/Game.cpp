#include "game/Game.h"

#include "activities/SaveNotice.h"
#include "ads/RewardedAdsScript.h"
#include "game/ConsoleCommands.h"
#include "game/ConsoleGame.h"
#include "game/register/Registration.h"
#include "platform/Application.h"
#include "platform/EngineTypes.h"
#include "platform/SceneManager.h"
#include "platform/SimulatedAdsSdk.h"
#include "platform/StaticReset.h"
#include "player/SkillUpdate.h"
#include "state/StateHooks.h"

namespace vh {

void registerGame() {
    static bool done = false;
    if (done) return;
    done = true;
    // What the game state asks of the skill tree and the adverts.
    StateHooks::playerRecordFresh = &SkillUpdate::clearWizardSKill13Cache;
    StateHooks::skill2Resumed = &SkillUpdate::initSKill2;
    StateHooks::wizardSkill13Resumed = &SkillUpdate::initWizardSKill13;
    StateHooks::advertsWiped = [] {
        RewardedAdsScript::adShownScenes.clear();
        RewardedAdsScript::clearAdBack();
    };
    // A failed save is shown on the screen on show, and on the next one if a scene change cuts it short.
    Application::setSaveFailureListener(&SaveNotice::failed);
    SceneManager::setLoadedListener(&SaveNotice::sceneLoaded);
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
    SimulatedAdsSdk::registerConsolePaths(); // known before a script is checked
    registerConsoleGame();
    registerConsoleCommands();
}

void resetGameState() {
    // A fresh game needs the wiring too (the state's hooks above all); registering is done once.
    registerGame();
    // Each static registers its program-start value where it is defined (platform/StaticReset.h).
    StaticReset::resetAll();
}

} // namespace vh
