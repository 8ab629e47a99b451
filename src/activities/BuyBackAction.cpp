/*
 * Carries out the choices of the revive panel: revive for a diamond, revive after an advert,
 * restart the chapter, or leave for the title scene. The visible panel is itself the permission to
 * act, so a second tap or a late advert reward finds it hidden and changes nothing. awake() copies
 * the panel and the health bar into statics, because the advert callback and the static retry have
 * no instance to ask. Both revives end in revive(), both retries in tryAgCom().
 */
#include "activities/BuyBackAction.h"

#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "content/LoadSceneUtil.h"
#include "content/PlayerSelectController.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/SceneManager.h"
#include "platform/StaticReset.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"
#include "state/HPMPLineUtil.h"
#include "state/ProtectSheild.h"

#include <string>

namespace vh {

Ref<Transform> BuyBackAction::tr;
Ref<Transform> BuyBackAction::playerHPLineCom;
VH_RESET_STATICS(BuyBackAction::tr, BuyBackAction::playerHPLineCom);

namespace {

Animator* heroAnimator() {
    Transform* hero = PlayerSelectController::player.get();
    return hero ? hero->gameObject().getComponent<Animator>() : nullptr;
}

// Hides the panel and reports whether it was showing. The retry and exit paths go on only when
// this returns true, so they run at most once per showing.
bool hidePanel() {
    if (!BuyBackAction::panelShown()) return false;
    BuyBackAction::tr->gameObject().setActive(false);
    return true;
}

} // namespace

bool BuyBackAction::panelShown() {
    Transform* panel = tr.get();
    return panel && panel->gameObject().activeSelf();
}

void BuyBackAction::awake() {
    tr = &transform();
    playerHPLineCom = playerHPLine;
}

void BuyBackAction::onEnable() {
    showDiamonds();
}

// Writes the text only when the number differs, since update() calls this each time it runs.
void BuyBackAction::showDiamonds() {
    Text* t = diamondText.get();
    if (!t) return;
    std::string count = std::to_string(BattleCache::diamond);
    if (t->text != count) t->text = std::move(count);
}

// Does not test the panel or take payment: buyback() and adBackCom() check panelShown() before
// calling it.
void BuyBackAction::revive(Transform* bar) {
    hidePanel();
    HeroBaseVO& p = BattleCache::player;
    p.valueHP = p.limitHP;
    if (Animator* a = heroAnimator()) a->setBool("Dead", false);
    HPMPLineUtil::drawLine(bar, static_cast<float>(p.valueHP), static_cast<float>(p.limitHP));
    if (Transform* hero = PlayerSelectController::player.get())
        hero->gameObject().addComponent<ProtectSheild>()->expiredTime = kReviveShieldSeconds;
}

void BuyBackAction::buyback() {
    if (!panelShown() || BattleCache::diamond < 1) return;
    revive(playerHPLine.get());
    BattleCache::setDiamond(-1);
    showDiamonds();
}

void BuyBackAction::adBack() {
    if (RewardedAdsScript::canNotShow()) return;
    // Set before the advert is shown, so the pending revive is already marked when the reward
    // arrives; the reward callback, onDisable() and onDestroy() clear it.
    RewardedAdsScript::isAdback = true;
    // The reward of this advert is a revive, however late it comes: once the panel has closed it does
    // nothing, and it never pays the diamonds of the other offers.
    RewardedAdsScript::show([] {
        RewardedAdsScript::clearAdBack();
        adBackCom();
    });
}

void BuyBackAction::adBackCom() {
    if (!panelShown()) return;
    revive(playerHPLineCom.get());
}

void BuyBackAction::tryAg() {
    if (hidePanel()) tryAgCom();
}

void BuyBackAction::tryStaticAg() {
    if (hidePanel()) tryAgCom();
}

// Restarts with full health and zero mana. The battle state is reset before the scene loads, and
// unlike exit() this path does not call save().
void BuyBackAction::tryAgCom() {
    if (Animator* a = heroAnimator()) a->setBool("Dead", false);
    HeroBaseVO& p = BattleCache::player;
    p.valueHP = p.limitHP;
    p.valueMP = 0;
    BattleCache::isInFight = false;
    BattleCache::clear();
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

void BuyBackAction::exit() {
    if (!hidePanel()) return;
    BattleCache::save();
    SkillUpdate::clearWizardSKill13Cache();
    SceneManager::loadScene("Welcome");
}

void BuyBackAction::update() {
    // Whenever the panel shows, it shows the diamonds in hand (not only after a diamond revive).
    showDiamonds();
    const bool ready = RewardedAdsScript::canShow();
    if (Button* button = adButton.get()) {
        button->interactable = ready;
        // The tint follows the button's state, white when an advert can be shown and grey when
        // not, and is assigned only on a change.
        if (Image* look = button->gameObject().getComponent<Image>()) {
            Color tint = ready ? Color::white() : Color::grey();
            if (look->color != tint) look->color = tint;
        }
    }
    if (Text* label = adText.get()) {
        const std::string& text = ready ? Constant::WATCH_ADS_BACK_TEXT : Constant::WATCH_ADS_BACK_LOAD_TEXT;
        if (label->text != text) label->text = text;
    }
}

void BuyBackAction::onDisable() {
    // The panel closed, whichever way out: no revive is pending any more, so the next diamond advert
    // pays diamonds.
    RewardedAdsScript::clearAdBack();
}

void BuyBackAction::onDestroy() {
    RewardedAdsScript::clearAdBack();
}

} // namespace vh
