/*
 * Manages the fallback advert slot: a load empties the slot and requests an advert, and the answer
 * fills it and attaches the event handlers. Showing hands the reward callback to the advert and
 * requests a successor at once; closing or failing to open requests another. Loads can therefore
 * overlap, and the answer handler settles which advert stays. RewardedAdsScript reaches the same
 * slot through a reference.
 */
#include "ads/RewardedInterstitialAdReal.h"

#include "ads/AdSettings.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/StaticReset.h"

#include <fmt/format.h>

namespace vh {

std::shared_ptr<Ad> RewardedInterstitialAdReal::rewardedInterstitialAd;
VH_RESET_STATICS(RewardedInterstitialAdReal::rewardedInterstitialAd);

namespace {

// The handlers capture nothing, so an advert does not hold a reference to itself that would keep
// it alive.
void attachEvents(Ad& ad) {
    ad.onPaid = [](const AdValue& value) {
        Debug::log(
            fmt::format("Rewarded interstitial ad paid {} {}.", value.valueMicros, value.currencyCode));
    };
    ad.onImpressionRecorded = [] { Debug::log("Rewarded interstitial ad recorded an impression."); };
    ad.onClicked = [] { Debug::log("Rewarded interstitial ad was clicked."); };
    ad.onFullScreenContentOpened = [] { Debug::log("Rewarded interstitial ad full screen content opened."); };
    ad.onFullScreenContentClosed = [] {
        Debug::log("Rewarded interstitial ad full screen content closed.");
        RewardedInterstitialAdReal::LoadRewardedInterstitialAd();
    };
    ad.onFullScreenContentFailed = [](const AdError& error) {
        Debug::logError("Rewarded interstitial ad failed to open full screen content with error : " +
                        error.toString());
        RewardedInterstitialAdReal::LoadRewardedInterstitialAd();
    };
}

} // namespace

void RewardedInterstitialAdReal::LoadRewardedInterstitialAd() {
    Debug::log("Loading the rewarded interstitial ad.");
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->destroy();
        rewardedInterstitialAd.reset();
    }
    Engine::current().ads().load(
        AdKind::RewardedInterstitial, AdSettings::rewardedInterstitialUnitId,
        [](std::shared_ptr<Ad> ad, const AdError* error) {
            // The slot was emptied before the request, so after a failure it stays empty unless
            // another load answers.
            if (error || !ad) {
                Debug::logError("rewarded interstitial ad failed to load an ad with error : " +
                                (error ? error->toString() : std::string("no advert")));
                return;
            }
            Debug::log("Rewarded interstitial ad loaded with response : " + ad->responseInfo());
            // Two loads in flight both answer: the later answer wins, the earlier advert is discarded
            // rather than dropped, so the SDK can release it.
            if (rewardedInterstitialAd && rewardedInterstitialAd != ad) rewardedInterstitialAd->destroy();
            rewardedInterstitialAd = ad;
            attachEvents(*ad);
        });
}

bool RewardedInterstitialAdReal::showRewardedInterstitial(std::function<void()> onReward) {
    if (!rewardedInterstitialAd || !rewardedInterstitialAd->canShow()) return false;
    // Shares ownership of the advert until this method returns, since the load below resets the
    // slot.
    std::shared_ptr<Ad> shown = rewardedInterstitialAd;
    shown->show([reward = std::move(onReward)](const AdReward&) {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (reward) reward();
    });
    LoadRewardedInterstitialAd();
    return true;
}

} // namespace vh
