#include "content/WelcomeAction.h"

#include "activities/SaveNotice.h"
#include "content/Constant.h"
#include "content/DataSaveController.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "platform/Application.h"
#include "platform/SceneManager.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"

namespace vh {

bool WelcomeAction::isResume = true;
VH_RESET_STATICS(WelcomeAction::isResume);

namespace {
void show(const Ref<Text>& text) {
    if (text) text->gameObject().setActive(true);
}
} // namespace

void WelcomeAction::start() {
    isResume = true;
    DataSaveController::clear();
    BattleCache::clearCommonParam();
    PlayerSelectController::clear();
    SkillUpdate::clearWizardSKill13Cache();
    // Back on the title no game is open here; another program may have the folder now.
    SaveNotice::showFolderInUse();
    // A phone without any save skips the title.
    if (!DataSaveController::loadFileExist()) newStartClick();
}

void WelcomeAction::newStartClick() {
    isResume = false;
    show(loadText);
    // The hero showcase spawns the wizard's shield from these two.
    EnemyTextModuleCache::getCommonModuleByPath("Prefabs/FireBall/Magic fire pro red");
    EnemyTextModuleCache::getCommonModuleByPath("Prefabs/FireBall/Magic fire pro blue");
    SceneManager::loadScene("HeroSelect");
}

void WelcomeAction::resumeClick() {
    show(loadText);
    // Checked again at the click, so the slot screen is requested only if a save exists at that
    // moment.
    if (!DataSaveController::loadFileExist()) {
        newStartClick();
        return;
    }
    isResume = true;
    SceneManager::loadScene("SaveDataSelect");
}

void WelcomeAction::exit() {
    if (confirmObject) confirmObject->setActive(true);
    if (confirmText) confirmText->text = Constant::EXIT_GAME;
}

void WelcomeAction::confirm() {
    // Quitting requires the panel to be visible; a call while it is hidden or unassigned does
    // nothing.
    if (confirmObject && confirmObject->activeInHierarchy()) Application::quit();
}

void WelcomeAction::concel() {
    if (confirmObject && confirmObject->activeInHierarchy()) confirmObject->setActive(false);
}

} // namespace vh
