#pragma once
// Rewarded advertisements: the shared state of the advert offers and the pending revive, and the two
// advert slots every offer shows from.
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"

#include <memory>
#include <set>
#include <string>

namespace vh {

class RewardedAdsScript : public Behaviour {
    VH_COMPONENT(RewardedAdsScript)
public:
    // Scenes in which the advert offer was already shown this game.
    static std::set<std::string> adShownScenes;
    // Set by the revive panel before it shows an advert; the next reward then revives.
    static bool isAdback;
    static void clearAdBack();

    // The loaded rewarded advert and the loaded rewarded interstitial, or none. They outlive scenes.
    static std::shared_ptr<Ad> rewardedAd;
    static std::shared_ptr<Ad> rewardedInterstitialAd;

    static bool canShowReward();
    static bool canShowInterstitial();
    static bool canShow() { return canShowReward() || canShowInterstitial(); }
    static bool canNotShow() { return !canShow(); }

    static void resetForTests();
};

} // namespace vh
