/*
 * Registers the rewarded-ad and more-games components, so that data can fill their fields and
 * named handlers can reach their calls. Ad loading and reward handling are bound as functions, the
 * clicks as methods of the component.
 */
#include "game/register/Registration.h"

#include "ads/MoreGamesController.h"
#include "ads/RewardedAdsButton.h"
#include "ads/RewardedAdsScript.h"
#include "platform/Handlers.h"
#include "platform/TypeRegistry.h"

namespace vh {

void registerAdsTypes() {
    // Added without fields: the type becomes known to the registry but has no member that data can
    // set.
    TypeRegistry::add<RewardedAdsScript>();
    Handlers::function("RewardedAdsScript.LoadRewardedAd", &RewardedAdsScript::LoadRewardedAd);
    Handlers::function("RewardedAdsScript.HandleUserEarnedReward",
                       &RewardedAdsScript::HandleUserEarnedReward);
    Handlers::function("RewardedAdsScript.HandleQuestEarnedReward",
                       &RewardedAdsScript::HandleQuestEarnedReward);

    using B = RewardedAdsButton;
    TypeRegistry::add<B>()
        .field("myButton", &B::myButton)
        .field("diamond_text", &B::diamond_text)
        .field("watchAdsText", &B::watchAdsText);
    Handlers::method("RewardedAdsButton.ShowRewardedVideo", &B::ShowRewardedVideo);
    // Bound as a function, unlike ShowRewardedVideo, although both belong to the button class.
    Handlers::function("RewardedAdsButton.shareRewared", &B::shareRewared);

    using M = MoreGamesController;
    TypeRegistry::add<M>().field("panel", &M::panel);
    Handlers::method("MoreGamesController.moreClick", &M::moreClick);
    Handlers::method("MoreGamesController.moreConcel", &M::moreConcel);
    Handlers::method("MoreGamesController.gotoPlay", &M::gotoPlay);
}

} // namespace vh
