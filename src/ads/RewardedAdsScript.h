#pragma once
// Rewarded advertisements: the two advert slots every offer shows from, their loading, the show
// pattern (the rewarded advert first, the rewarded interstitial as the fallback), and the routing of
// the diamond and revive rewards. The component sits in every scene that offers adverts: it brings up
// the SDK once per process and refills the slots that cannot show when the scene starts.
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"

#include <functional>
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

    // The loaded rewarded advert, or none. It outlives scenes.
    static std::shared_ptr<Ad> rewardedAd;
    // The rewarded interstitial slot, which RewardedInterstitialAdReal owns.
    static std::shared_ptr<Ad>& rewardedInterstitialAd;

    static bool canShowReward();
    static bool canShowInterstitial();
    static bool canShow() { return canShowReward() || canShowInterstitial(); }
    static bool canNotShow() { return !canShow(); }

    // Discards the advert in the rewarded slot and requests a new one.
    static void LoadRewardedAd();
    // Shows the rewarded advert when it can show, with `onReward` for the reward, and at once starts
    // loading the next one. False, doing nothing, when it cannot show.
    static bool showRewarded(std::function<void()> onReward);
    // The show pattern of every advert offer: the rewarded advert, else the rewarded interstitial,
    // else nothing (false).
    static bool show(std::function<void()> onReward);

    // The reward of the diamond and revive offers: a pending revive revives; otherwise diamonds, five
    // for the first advert of a game and one for every later one.
    static void HandleUserEarnedReward();
    // The knowledge contest's prize: ten Karl's Stones (saved at once).
    static void HandleQuestEarnedReward();

    static constexpr int32_t kFirstAdDiamonds = 5;
    static constexpr int32_t kAdDiamonds = 1;
    static constexpr int32_t kQuestStones = 10;

    void awake() override;
    void start() override;
};

} // namespace vh
