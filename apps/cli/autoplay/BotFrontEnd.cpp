/*
 * Drives the screens outside the fights by tapping buttons according to the scene's name. The
 * first arrival in a chapter fixes the slot this run owns, and from then on the title screen
 * resumes instead of starting anew. One planned trip to the title moves quit_ from Leaving to
 * Resuming on the title and to Done in the next battle scene, where the loaded slot is compared
 * with the one noted.
 */
#include "BotFrontEnd.h"

#include "BotView.h"
#include "content/Constant.h"
#include "content/DataSaveController.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace vh::autoplay {

void BotFrontEnd::look(int chapter) {
    // Latched once: the slot noted here is what the slot screen searches for and what inBattle()
    // compares with later.
    if (!gameStarted_ && chapter >= 1 && chapter <= 5) {
        gameStarted_ = true;
        summary_.slot = DataSaveController::loadFile;
    }
}

void BotFrontEnd::play(const std::string& scene) {
    if (scene == "Welcome") {
        if (active("ConfirmPanel")) {
            ctx_.tapIfActive("Cancel");
            return;
        }
        if (gameStarted_) {
            // Back on the title with a game going: it is resumed from its slot.
            ctx_.doing = "resuming the slot from the title";
            // Only a departure announced through leaving() advances; otherwise quit_ keeps its
            // value.
            if (quit_ == Quit::Leaving) quit_ = Quit::Resuming;
            ctx_.tapIfActive("ResumeGame");
        } else {
            ctx_.doing = "starting a new game";
            ctx_.tapIfActive("NewGame");
        }
        ctx_.waitUntil = ctx_.now + 0.3;
        return;
    }
    if (scene == "HeroSelect") {
        ctx_.doing = "choosing the hero";
        if (!active("DetailBroad")) {
            ctx_.tapIfActive(heroButton(ctx_.hero));
            // The hero walks to the front of the stage first.
            ctx_.waitUntil = ctx_.now + 1.3;
        } else if (ctx_.tapIfActive("Confirm")) {
            ctx_.waitUntil = ctx_.now + 0.3;
        }
        return;
    }
    // The slot screen.
    if (!gameStarted_) {
        ctx_.fail("all three save slots are taken in this data folder; the bot does not overwrite a save "
                  "(give it an empty --data-dir)");
        return;
    }
    ctx_.doing = "choosing the slot " + summary_.slot;
    // The slot lines stand in slot order; the bot reads ours the way a player would (the hero's
    // profession shown on it and its button) and presses that line's button.
    int ours = -1;
    // Index 1 gives "Lot2". With no match ours stays -1, and the lookup below is skipped.
    for (int i = 0; i < 3; ++i)
        if (DataSaveController::loadFileName[static_cast<size_t>(i)] == summary_.slot) ours = i;
    const std::string lot = "Lot" + std::to_string(ours + 1);
    GameObject* line = ours >= 0 ? active(lot) : nullptr;
    Transform* choose = line ? line->transform().find("Choose") : nullptr;
    Transform* pro = line ? line->transform().find("Pro") : nullptr;
    const Text* proText = pro ? pro->gameObject().getComponent<Text>() : nullptr;
    const int hero = ctx_.hero;
    const std::string& wanted = hero == 2 ? Constant::PRO_ZIMO : hero == 3 ? Constant::PRO_FLORA : Constant::PRO_ARTHUR;
    // A missing line, button or label arrives here as null, so each is tested before it is used.
    if (!choose || !choose->gameObject().activeInHierarchy() || !proText || proText->text != wanted) {
        ctx_.fail("cannot resume " + summary_.slot + ": its line on the slot screen does not show a " + wanted +
                  " to load");
        return;
    }
    ctx_.tap(lot + "/Choose");
    ctx_.waitUntil = ctx_.now + 0.3;
}

void BotFrontEnd::victory() {
    ctx_.doing = "watching the ending";
    endingSeen_ = true;
    // Negative means the ending has not been timed yet. Exit is tapped only after three seconds,
    // and inBattle() resets the mark so that a later ending gets its full time.
    if (victorySince_ < 0) victorySince_ = ctx_.now;
    if (ctx_.now - victorySince_ < 3) return;
    ctx_.tapIfActive("Exit");
    ctx_.waitUntil = ctx_.now + 0.5;
}

void BotFrontEnd::inBattle() {
    victorySince_ = -1;
    if (quit_ == Quit::Resuming) {
        quit_ = Quit::Done;
        summary_.resumed = true;
        if (DataSaveController::loadFile != summary_.slot)
            ctx_.fail("resumed " + DataSaveController::loadFile + " instead of " + summary_.slot);
    }
}

} // namespace vh::autoplay
