// The advert widgets of the shipped battle screen: the get-diamond button and the more-games panel.
#include "activities/ActivitiesBattle.h"

#include "ads/AdSettings.h"
#include "ads/RewardedAdsButton.h"
#include "content/SaveFiles.h"
#include "platform/Application.h"
#include "platform/Image.h"

using namespace vh;
using namespace vh::test;

namespace {

class AdScreens : public ActivitiesBattle {};

TEST_F(AdScreens, TheGetDiamondButtonWaitsForAnAdvertAndPaysIntoTheScreensCount) {
    // Names the save file that the reward writes and that the last check reads back.
    DataSaveController::loadFile = "load.txt";
    loadBattle();
    auto* button = widget<RewardedAdsButton>("Menu/GetDiamondButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(RewardedAdsButton::diamond_text_public.get(), widget<Text>("Currency/DiamondText"));
    Text* label = widget<Text>("Menu/GetDiamondButton/GetDiamondButtonText");
    EXPECT_EQ(button->watchAdsText.get(), label);
    // No advert component exists in the scene yet, so both slots are empty and one frame is enough
    // to give the button its disabled look.
    frames(1);
    EXPECT_EQ(label->text, "[Download Diamond]");
    EXPECT_FALSE(widget<Button>("Menu/GetDiamondButton")->interactable);
    EXPECT_EQ(widget<Image>("Menu/GetDiamondButton")->color, Color::grey());

    // The component's start requests the adverts. The wait has to cover that start as well as the
    // loading delay before the button can change.
    GameObject::create("RewardedAds")->addComponent<RewardedAdsScript>();
    seconds(0.6f);
    EXPECT_EQ(label->text, "Get Diamond");
    EXPECT_EQ(widget<Image>("Menu/GetDiamondButton")->color, Color::white());
    tap("GetDiamondButton");
    // The tap only opens the advert; the payout follows once the simulated viewer has watched long
    // enough.
    seconds(2);
    EXPECT_EQ(BattleCache::diamond, 5);
    EXPECT_EQ(widget<Text>("Currency/DiamondText")->text, "5");
    // The saved mark records that the five-diamond first reward has been used, so a reloaded game
    // pays one per advert.
    EXPECT_EQ(SaveFiles::read("load.txt").save.extraAdReward, 1);
}

TEST_F(AdScreens, TheMoreGamesPanelOpensFromTheMenuAndLeadsToTheOtherTitleAndTheShareLinks) {
    loadBattle();
    GameObject* panel = widget("MoreGames/MoreGamesPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    tap("MoreGamesButton");
    EXPECT_TRUE(panel->activeSelf());
    tap("GoToPlay");
    // The number in the object's name is the share type, which is why the opened address is
    // compared with shareLink(2) below.
    tap("Share_2");
    tap("MoreGamesClose");
    EXPECT_FALSE(panel->activeSelf());
    // The same menu button both opens and closes the panel, so two taps leave it hidden.
    tap("MoreGamesButton");
    tap("MoreGamesButton");
    EXPECT_FALSE(panel->activeSelf());
    const auto& opened = engine->application().openedUrls();
    // GoToPlay and Share_2 each open one page, in that order; opening and closing the panel adds
    // none.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], AdSettings::moreGamesUrl);
    EXPECT_EQ(opened[1], RewardedAdsButton::shareLink(2));
}

} // namespace
