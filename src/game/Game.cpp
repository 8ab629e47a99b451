#include "game/Game.h"

#include "ads/RewardedAdsScript.h"
#include "game/ConsoleCommands.h"
#include "game/ConsoleGame.h"
#include "game/register/Registration.h"
#include "platform/EngineTypes.h"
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
