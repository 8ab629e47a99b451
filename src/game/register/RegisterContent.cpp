/*
 * Connects the title screen, the hero choice and the save slots to data by name. For each of them
 * the component's fields are registered first, then the methods that can be called by key.
 * WelcomeAction::isResume, which resetGameState sets, is not among the fields, so data cannot set
 * it through this registration.
 */
#include "game/register/Registration.h"

#include "content/DataSaveController.h"
#include "content/PlayerSelectController.h"
#include "content/WelcomeAction.h"
#include "platform/Animator.h"
#include "platform/Handlers.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"

namespace vh {

namespace {

void registerTitle() {
    TypeRegistry::add<WelcomeAction>()
        .field("confirmObject", &WelcomeAction::confirmObject)
        .field("confirmText", &WelcomeAction::confirmText)
        .field("loadText", &WelcomeAction::loadText);
    Handlers::method("WelcomeAction.newStartClick", &WelcomeAction::newStartClick);
    Handlers::method("WelcomeAction.resumeClick", &WelcomeAction::resumeClick);
    // DataSaveController has an exit as well, so the class prefix is what keeps the two keys
    // apart.
    Handlers::method("WelcomeAction.exit", &WelcomeAction::exit);
    Handlers::method("WelcomeAction.confirm", &WelcomeAction::confirm);
    // The key is spelled concel like the method, and callers have to name it that way.
    Handlers::method("WelcomeAction.concel", &WelcomeAction::concel);
}

void registerHeroChoice() {
    // orginalPosition and aryaOrginalPosition are independent keys: setting one leaves the other
    // as it was. The four heroes are likewise separate fields and not entries of a list.
    TypeRegistry::add<PlayerSelectController>()
        .field("arthur", &PlayerSelectController::arthur)
        .field("ziMo", &PlayerSelectController::ziMo)
        .field("flora", &PlayerSelectController::flora)
        .field("arya", &PlayerSelectController::arya)
        .field("detailBroad", &PlayerSelectController::detailBroad)
        .field("basicInfoText", &PlayerSelectController::basicInfoText)
        .field("bgText", &PlayerSelectController::bgText)
        .field("basicIcon", &PlayerSelectController::basicIcon)
        .field("selectList", &PlayerSelectController::selectList)
        .field("loadText", &PlayerSelectController::loadText)
        .field("exhibition", &PlayerSelectController::exhibition)
        .field("orginalPosition", &PlayerSelectController::orginalPosition)
        .field("aryaOrginalPosition", &PlayerSelectController::aryaOrginalPosition)
        .field("walkTime", &PlayerSelectController::walkTime)
        .field("checkTraget", &PlayerSelectController::checkTraget)
        .field("dragon", &PlayerSelectController::dragon);
    Handlers::method("PlayerSelectController.checkDetail", &PlayerSelectController::checkDetail);
    Handlers::method("PlayerSelectController.checkConfirm", &PlayerSelectController::checkConfirm);
    Handlers::method("PlayerSelectController.exitDetail", &PlayerSelectController::exitDetail);
}

void registerSlots() {
    // The slots are three fixed fields, so a further slot needs a new member and a new line here.
    TypeRegistry::add<DataSaveController>()
        .field("lot1", &DataSaveController::lot1)
        .field("lot2", &DataSaveController::lot2)
        .field("lot3", &DataSaveController::lot3)
        .field("loadText", &DataSaveController::loadText);
    Handlers::method("DataSaveController.chooseFile", &DataSaveController::chooseFile);
    Handlers::method("DataSaveController.exit", &DataSaveController::exit);
}

} // namespace

// No helper uses a result of another, so their order can change freely.
void registerContentTypes() {
    registerTitle();
    registerHeroChoice();
    registerSlots();
}

} // namespace vh
