#pragma once
// Settings of the advertising integration and of the outside links: the two ad unit identifiers, the
// game's own store page (what the share buttons share), the store page of the title the more-games
// panel promotes, and the link formats of the share services.
//
// A share format holds "{url}" where the escaped store page address goes and "{text}" where the
// escaped invitation goes.
namespace vh {

struct AdSettings {
    static constexpr const char* rewardedUnitId = "vardenhall-rewarded-1";
    static constexpr const char* rewardedInterstitialUnitId = "vardenhall-rewarded-interstitial-1";

    static constexpr const char* storePageUrl =
        "https://play.google.com/store/apps/details?id=com.vardenhall.rpg";
    static constexpr const char* moreGamesUrl =
        "https://play.google.com/store/apps/details?id=com.vardenhall.skyforge";

    // The invitation that goes with a shared link ("come and play together").
    static constexpr const char* shareText = "一起来玩吧";

    // Share type 1: a messaging app's message link.
    static constexpr const char* shareMessageFormat = "https://wa.me/?text={url}";
    // Share type 2: a microblogging service's post page.
    static constexpr const char* shareMicroblogFormat =
        "https://twitter.com/intent/tweet?text={text}&url={url}";
    // Share type 3: a social network's share page.
    static constexpr const char* shareSocialFormat =
        "https://www.facebook.com/sharer/sharer.php?u={url}&quote={text}";
    // Share type 4: a second social network's share page.
    static constexpr const char* shareSocial2Format = "https://vk.com/share.php?url={url}&title={text}";
    // Any other share type: a messaging app's send link.
    static constexpr const char* shareSendFormat = "https://api.whatsapp.com/send?text={url}";
};

} // namespace vh
