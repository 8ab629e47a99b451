#include "ads/RewardedAdsScript.h"

namespace vh {

std::set<std::string> RewardedAdsScript::adShownScenes;
bool RewardedAdsScript::isAdback = false;
std::shared_ptr<Ad> RewardedAdsScript::rewardedAd;
std::shared_ptr<Ad> RewardedAdsScript::rewardedInterstitialAd;

void RewardedAdsScript::clearAdBack() {
    isAdback = false;
}

bool RewardedAdsScript::canShowReward() {
    return rewardedAd && rewardedAd->canShow();
}

bool RewardedAdsScript::canShowInterstitial() {
    return rewardedInterstitialAd && rewardedInterstitialAd->canShow();
}

void RewardedAdsScript::resetForTests() {
    adShownScenes.clear();
    isAdback = false;
    rewardedAd.reset();
    rewardedInterstitialAd.reset();
}

} // namespace vh
