// The get-diamond button, the share buttons and the more-games panel.
#include "AdsFixture.h"

#include "ads/AdSettings.h"
#include "ads/MoreGamesController.h"
#include "ads/RewardedAdsButton.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/BattleCache.h"

using namespace vh;
using namespace vh::test;

namespace {

// Each test starts from the fresh game of AdsGame::SetUp, so the diamond and stone counts begin at
// zero and both advert slots are filled by hand instead of by the network.
class AdButtons : public AdsGame {
protected:
    // A screen with a diamond count and a get-diamond button labelled by its child text.
    RewardedAdsButton* getDiamondButton() {
        GameObject* screen = GameObject::create("Screen");
        GameObject* count = GameObject::create("DiamondText");
        count->transform().setParent(&screen->transform(), false);
        diamonds = count->addComponent<Text>();
        GameObject* go = GameObject::create("GetDiamondButton");
        go->transform().setParent(&screen->transform(), false);
        // The object stays inactive until its Image, Button, label and diamond_text are all in
        // place, so the component has its whole surroundings when setActive(true) wakes it at the
        // end.
        go->setActive(false);
        go->addComponent<Image>();
        // The handler is bound by a string the compiler does not check, so a renamed
        // ShowRewardedVideo would only show up when a test clicks the button.
        go->addComponent<Button>()->onClick.method = "RewardedAdsButton.ShowRewardedVideo";
        GameObject* label = GameObject::create("Text");
        label->transform().setParent(&go->transform(), false);
        label->addComponent<Text>()->text = "Get Diamond";
        auto* button = go->addComponent<RewardedAdsButton>();
        button->diamond_text = diamonds;
        go->setActive(true);
        return button;
    }
    Text* diamonds = nullptr;
};

TEST_F(AdButtons, TheGetDiamondButtonLooksEnabledOnlyWhileAnAdvertCanShow) {
    RewardedAdsButton* b = getDiamondButton();
    // No frame has run yet, so both references must have been found by the time the object is
    // activated.
    ASSERT_TRUE(b->myButton && b->watchAdsText);
    EXPECT_EQ(b->watchAdsText->gameObject().name(), "Text");
    EXPECT_EQ(RewardedAdsButton::diamond_text_public.get(), diamonds) << "its screen's count is published";
    Image* look = b->gameObject().getComponent<Image>();

    // An advert in a slot is not enough: {1, 1} and {1, 0} must look the same as an empty {0, 0},
    // because neither advert can show.
    struct Case {
        int rewarded, interstitial; // 0 empty, 1 loaded but not ready, 2 ready
        bool enabled;
    } cases[] = {{0, 0, false}, {2, 0, true}, {0, 2, true}, {2, 2, true}, {1, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rewarded << " " << c.interstitial);
        // The slots are static, so writing them here is all it takes to change what the button
        // sees; no load or delay is involved.
        RewardedAdsScript::rewardedAd = c.rewarded ? standIn(AdKind::Rewarded, c.rewarded == 2) : nullptr;
        RewardedInterstitialAdReal::rewardedInterstitialAd =
            c.interstitial ? standIn(AdKind::RewardedInterstitial, c.interstitial == 2) : nullptr;
        // The button picks up the slots' state when a frame runs, so the checks below need this
        // tick.
        frames(1);
        EXPECT_EQ(b->myButton->interactable, c.enabled);
        EXPECT_EQ(look->color, c.enabled ? Color::white() : Color::grey());
        // Going from {0, 0} to {2, 0} also proves that the label comes back after the disabled
        // text has replaced it.
        EXPECT_EQ(b->watchAdsText->text, c.enabled ? "Get Diamond" : "[Download Diamond]");
    }
}

TEST_F(AdButtons, WithOnlyAnInterstitialReadyTheButtonShowsItAndPaysDiamondsIntoItsScreensCount) {
    RewardedAdsButton* b = getDiamondButton();
    auto interstitial = standIn(AdKind::RewardedInterstitial, true);
    RewardedInterstitialAdReal::rewardedInterstitialAd = interstitial;
    frames(1);
    ASSERT_TRUE(b->myButton->interactable);
    ASSERT_TRUE(b->myButton->click());
    EXPECT_EQ(interstitial->shows, 1);
    interstitial->earn();
    // Five and not one, because this is the first diamond advert of the game. The text below is
    // checked without a frame in between, so the reward itself must refresh the count.
    EXPECT_EQ(BattleCache::diamond, 5);
    EXPECT_EQ(diamonds->text, "5");

    // No advert: the tap does nothing.
    frames(1);
    // Showing the advert emptied its slot, and the refill takes 0.5 s, so after one frame of 1/64
    // s there is still nothing to show.
    EXPECT_FALSE(b->myButton->interactable);
    // Called directly because the button is disabled: this checks the handler's own guard, not the
    // button's.
    b->ShowRewardedVideo();
    EXPECT_EQ(BattleCache::diamond, 5);
}

TEST_F(AdButtons, ShareButtonsOpenTheStorePageThroughTheChosenServiceAndGrantNothing) {
    const std::string page =
        "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.vardenhall.rpg";
    const std::string text = "%E4%B8%80%E8%B5%B7%E6%9D%A5%E7%8E%A9%E5%90%A7";
    // The encoded page above is a copy made by hand. If the setting changes, this stops the test
    // here instead of letting six link comparisons fail.
    ASSERT_EQ(AdSettings::storePageUrl,
              std::string("https://play.google.com/store/apps/details?id=com.vardenhall.rpg"));
    // Types 0 and 7 have no service of their own and both fall back to the api.whatsapp.com link,
    // which carries the page without the invitation text, just like type 1.
    struct Case {
        int type;
        std::string url;
    } cases[] = {
        {1, "https://wa.me/?text=" + page},
        {2, "https://twitter.com/intent/tweet?text=" + text + "&url=" + page},
        {3, "https://www.facebook.com/sharer/sharer.php?u=" + page + "&quote=" + text},
        {4, "https://vk.com/share.php?url=" + page + "&title=" + text},
        {0, "https://api.whatsapp.com/send?text=" + page},
        {7, "https://api.whatsapp.com/send?text=" + page},
    };
    for (const Case& c : cases)
        RewardedAdsButton::shareRewared(c.type);
    const auto& opened = engine->application().openedUrls();
    // The sizes must match before the loop below, since it uses an index into opened to read
    // cases.
    ASSERT_EQ(opened.size(), std::size(cases)) << "every link is a web address the opener accepts";
    for (size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(opened[i], cases[i].url) << cases[i].type;
    EXPECT_EQ(BattleCache::diamond, 0);
    EXPECT_EQ(BattleCache::stone, 0);
    // Letters, digits and - _ . ~ pass through and the other characters become %XX. A space turns
    // into %20, not a plus sign.
    EXPECT_EQ(RewardedAdsButton::escapeDataString("a-Z_0.9~ /?&%"), "a-Z_0.9~%20%2F%3F%26%25");
}

TEST_F(AdButtons, TheMoreGamesPanelTogglesClosesAndOpensThePromotedTitlesPage) {
    GameObject* holder = GameObject::create("MoreGames");
    GameObject* panel = GameObject::create("MoreGamesPanel");
    // The controller sits on the holder, which stays active, so moreClick can still reach the
    // panel while the panel itself is hidden.
    panel->transform().setParent(&holder->transform(), false);
    panel->setActive(false);
    auto* more = holder->addComponent<MoreGamesController>();
    more->panel = panel;

    more->moreClick();
    EXPECT_TRUE(panel->activeSelf());
    more->moreClick();
    EXPECT_FALSE(panel->activeSelf());
    // moreConcel only ever hides, unlike moreClick, which would open the panel again at this
    // point.
    more->moreConcel();
    EXPECT_FALSE(panel->activeSelf()) << "closing a hidden panel keeps it hidden";
    more->moreClick();
    more->gotoPlay();
    EXPECT_TRUE(panel->activeSelf()) << "the game keeps running behind the store page";
    more->moreConcel();
    EXPECT_FALSE(panel->activeSelf());
    // Exactly one address: toggling and closing must not open a page, only gotoPlay does.
    ASSERT_EQ(engine->application().openedUrls().size(), 1u);
    EXPECT_EQ(engine->application().openedUrls()[0], AdSettings::moreGamesUrl);
}

} // namespace
