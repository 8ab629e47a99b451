#include "game/Game.h"

#include "game/ConsoleCommands.h"
#include "game/register/Registration.h"
#include "platform/EngineTypes.h"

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
    registerEnemiesTypes();
    registerWorldTypes();
    registerItemsTypes();
    registerActivitiesTypes();
    registerAdsTypes();
    registerConsoleCommands();
}

void resetGameState() {}

} // namespace vh
