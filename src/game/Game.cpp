#include "game/Game.h"

#include "game/ConsoleCommands.h"
#include "game/ConsoleGame.h"
#include "game/register/Registration.h"
#include "platform/EngineTypes.h"
#include "platform/SimulatedAdsSdk.h"
#include "platform/StaticReset.h"

namespace vh {

void registerGame() {
    static bool done = false;
    if (done) return;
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
    SimulatedAdsSdk::registerConsolePaths(); // known before a script is checked
    registerConsoleGame();
    registerConsoleCommands();
}

void resetGameState() {
    // Each static registers its program-start value where it is defined (platform/StaticReset.h).
    StaticReset::resetAll();
}

} // namespace vh
