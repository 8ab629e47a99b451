#pragma once
// The get-diamond button: it shows an advert for diamonds, looks enabled only while an advert of
// either kind can show, and publishes its screen's diamond count text for the reward to refresh. The
// share buttons of the game go through it too.
#include "platform/Button.h"
#include "platform/Text.h"

#include <string>
#include <string_view>

namespace vh {

class RewardedAdsButton : public Behaviour {
    VH_COMPONENT(RewardedAdsButton)
public:
    // The diamond count text of the most recently created get-diamond button's screen.
    static Ref<Text> diamond_text_public;

    Ref<Button> myButton;
    Ref<Text> diamond_text;
    Ref<Text> watchAdsText;

    void ShowRewardedVideo();
    // Opens a link that shares the game's store page through the outside service of `type`; grants
    // nothing.
    static void shareRewared(int32_t type);
    // The link shareRewared opens for `type`.
    static std::string shareLink(int32_t type);
    // `text` escaped as URI data: every byte but letters, digits and "-._~" as %XX.
    static std::string escapeDataString(std::string_view text);

    void awake() override;
    void update() override;
};

} // namespace vh
