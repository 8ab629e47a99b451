/*
 * Toggles the more-games panel and opens the promoted store page; an unset panel reference turns
 * the panel calls into no-ops.
 */
#include "ads/MoreGamesController.h"

#include "activities/BuyBackAction.h"
#include "ads/AdSettings.h"
#include "platform/Application.h"

namespace vh {

void MoreGamesController::moreClick() {
    // The revive panel is modal.
    if (BuyBackAction::panelShown()) return;
    if (GameObject* p = panel.get()) p->setActive(!p->activeSelf());
}

// Can only hide, unlike the toggle in moreClick.
void MoreGamesController::moreConcel() {
    if (GameObject* p = panel.get(); p && p->activeSelf()) p->setActive(false);
}

void MoreGamesController::gotoPlay() {
    Application::openURL(AdSettings::moreGamesUrl);
}

} // namespace vh
