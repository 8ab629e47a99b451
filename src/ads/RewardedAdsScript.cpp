#include "ads/RewardedAdsScript.h"

namespace vh {

std::set<std::string> RewardedAdsScript::adShownScenes;
bool RewardedAdsScript::isAdback = false;

void RewardedAdsScript::clearAdBack() {
    isAdback = false;
}

void RewardedAdsScript::resetForTests() {
    adShownScenes.clear();
    isAdback = false;
}

} // namespace vh
