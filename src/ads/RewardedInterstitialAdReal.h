#pragma once
// The rewarded interstitial advert slot: the fallback every advert offer shows from when no rewarded
// advert is ready. Unlike the rewarded slot, it refills itself when its advert closes or fails to open.
#include "platform/AdsSdk.h"

#include <functional>
#include <memory>

namespace vh {

class RewardedInterstitialAdReal {
public:
    // The loaded rewarded interstitial, or none. It outlives scenes.
    static std::shared_ptr<Ad> rewardedInterstitialAd;

    // Discards the advert in the slot and requests a new one.
    static void LoadRewardedInterstitialAd();
    // Shows the advert in the slot when it can show, with `onReward` for the reward, and at once starts
    // loading the next one. False, doing nothing, when the slot cannot show.
    static bool showRewardedInterstitial(std::function<void()> onReward);
};

} // namespace vh
