/*
 * Keeps the rewarded advert slot filled, shows adverts from it or from the interstitial slot, and
 * turns an earned reward into a revive, diamonds or stones. start requests adverts for slots that
 * cannot show; the answer arrives in a callback that fills the slot. show tries the two slots in
 * order and hands the caller's callback to the advert, so the gain is settled when the SDK reports
 * the reward, not when show returns true.
 */
#include "ads/RewardedAdsScript.h"

#include "activities/BuyBackAction.h"
#include "ads/AdSettings.h"
#include "ads/RewardedAdsButton.h"
#include "ads/RewardedInterstitialAdReal.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

namespace vh {

std::set<std::string> RewardedAdsScript::adShownScenes;
bool RewardedAdsScript::isAdback = false;
std::shared_ptr<Ad> RewardedAdsScript::rewardedAd;
// A reference to the other class's slot, so both names see one pointer; it is left out of the
// reset list because the owner's file resets it.
std::shared_ptr<Ad>& RewardedAdsScript::rewardedInterstitialAd =
    RewardedInterstitialAdReal::rewardedInterstitialAd;
VH_RESET_STATICS(RewardedAdsScript::adShownScenes, RewardedAdsScript::isAdback,
                 RewardedAdsScript::rewardedAd);

namespace {

void attachEvents(Ad& ad) {
    ad.onPaid = [](const AdValue& value) {
        Debug::log(fmt::format("Rewarded ad paid {} {}.", value.valueMicros, value.currencyCode));
    };
    ad.onImpressionRecorded = [] { Debug::log("Rewarded ad recorded an impression."); };
    ad.onClicked = [] { Debug::log("Rewarded ad was clicked."); };
    ad.onFullScreenContentOpened = [] { Debug::log("Rewarded ad full screen content opened."); };
    ad.onFullScreenContentClosed = [] { Debug::log("Rewarded ad full screen content closed."); };
    ad.onFullScreenContentFailed = [](const AdError& error) {
        Debug::logError("Rewarded ad failed to open full screen content with error : " + error.toString());
    };
}

} // namespace

void RewardedAdsScript::clearAdBack() {
    isAdback = false;
}

bool RewardedAdsScript::canShowReward() {
    return rewardedAd && rewardedAd->canShow();
}

bool RewardedAdsScript::canShowInterstitial() {
    return rewardedInterstitialAd && rewardedInterstitialAd->canShow();
}

void RewardedAdsScript::awake() {
    AdsSdk& sdk = gameObject().engine().ads();
    if (!sdk.initialized()) sdk.initialize({});
}

void RewardedAdsScript::start() {
    if (!canShowReward()) LoadRewardedAd();
    if (!canShowInterstitial()) RewardedInterstitialAdReal::LoadRewardedInterstitialAd();
}

void RewardedAdsScript::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    Engine::current().ads().load(
        AdKind::Rewarded, AdSettings::rewardedUnitId, [](std::shared_ptr<Ad> ad, const AdError* error) {
            // A failed load leaves the slot as it is and is not retried here; the start of a later
            // scene's component requests again.
            if (error || !ad) {
                Debug::logError("Rewarded ad failed to load an ad with error : " +
                                (error ? error->toString() : std::string("no advert")));
                return;
            }
            Debug::log("Rewarded ad loaded with response : " + ad->responseInfo());
            // The later of two answering loads wins; the earlier advert is
            // discarded rather than dropped, so the SDK can release it.
            if (rewardedAd && rewardedAd != ad) rewardedAd->destroy();
            rewardedAd = ad;
            attachEvents(*ad);
        });
}

bool RewardedAdsScript::showRewarded(std::function<void()> onReward) {
    if (!canShowReward()) return false;
    // This copy keeps the advert object alive while LoadRewardedAd empties the slot.
    std::shared_ptr<Ad> shown = rewardedAd;
    shown->show([reward = std::move(onReward)](const AdReward&) {
        if (reward) reward();
    });
    LoadRewardedAd();
    return true;
}

bool RewardedAdsScript::show(std::function<void()> onReward) {
    // onReward is moved in just one branch, so it is still whole when the fallback takes it.
    if (canShowReward()) return showRewarded(std::move(onReward));
    if (canShowInterstitial())
        return RewardedInterstitialAdReal::showRewardedInterstitial(std::move(onReward));
    return false;
}

void RewardedAdsScript::HandleUserEarnedReward() {
    if (isAdback) {
        // Cleared first, so one revive request takes one reward and the next reward gives diamonds
        // again.
        clearAdBack();
        BuyBackAction::adBackCom();
        return;
    }
    // While extraAdReward is not 1, the reward is 5 and the flag becomes 1: three adverts in a new
    // game give 5 + 1 + 1 = 7.
    if (BattleCache::extraAdReward == 1) {
        BattleCache::setDiamond(kAdDiamonds);
    } else {
        BattleCache::extraAdReward = 1;
        BattleCache::setDiamond(kFirstAdDiamonds);
    }
    if (Text* text = RewardedAdsButton::diamond_text_public.get())
        text->text = std::to_string(BattleCache::diamond);
}

void RewardedAdsScript::HandleQuestEarnedReward() {
    BattleCache::setStone(kQuestStones);
}

} // namespace vh
