// Reviving by advert from the revive panel of the shipped battle screen, on the simulated network.
#include "ActivitiesBattle.h"

#include "content/SaveFiles.h"
#include "state/ProtectSheild.h"

using namespace vh;
using namespace vh::test;

namespace {

// Starts each test with a dead hero, the revive panel open, both kinds of advert ready and one
// diamond in hand.
class AdRevive : public ActivitiesBattle {
protected:
    void SetUp() override {
        ActivitiesBattle::SetUp();
        // Names the save file, so that a test can check that none was written.
        DataSaveController::loadFile = "load.txt";
        // Exactly the price of one diamond revive, which leaves 0.
        BattleCache::diamond = 1;
        loadBattle();
        GameObject::create("RewardedAds")->addComponent<RewardedAdsScript>();
        frames(1);
        // An arbitrary value that a revive must leave alone; a test reads it back afterwards.
        BattleCache::player.valueMP = 60;
        BattleCache::player.valueHP = 0;
        // The panel opens some frames after the death. The loop stops as soon as it does, and the
        // assertion below fails if 200 frames were not enough.
        for (int i = 0; i < 200 && !panel()->activeSelf(); ++i)
            frames(1);
        ASSERT_TRUE(panel()->activeSelf());
        ASSERT_TRUE(RewardedAdsScript::canShowReward() && RewardedAdsScript::canShowInterstitial());
        ASSERT_TRUE(widget<Button>("BuyBack/AdBackButton")->interactable);
    }
    GameObject* panel() const { return widget("BuyBack"); }
    BuyBackAction* action() const { return panel()->getComponent<BuyBackAction>(); }
    size_t shields() const { return hero()->getComponents<ProtectSheild>().size(); }
};

// Follows the plain path in two stages: the advert is running and nothing has changed yet, then
// the reward arrives and the hero stands up.
TEST_F(AdRevive, TheRewardRevivesOnTheSpotAndNothingIsSpentOrSaved) {
    // A position of its own, so that a move to some start point would show at the end.
    hero()->transform().setPosition({4, 0.2f, 5});
    const int requests = sdk().stats().loadRequests;
    tap("AdBackButton");
    EXPECT_TRUE(RewardedAdsScript::isAdback);
    EXPECT_EQ(sdk().stats().shows, 1);
    EXPECT_EQ(sdk().stats().loadRequests, requests + 1) << "the next rewarded advert is on its way";
    EXPECT_TRUE(panel()->activeSelf()) << "the panel waits for the reward";
    EXPECT_EQ(BattleCache::player.valueHP, 0);

    // Covers the 2 seconds of watch time set by the base fixture.
    seconds(2);
    EXPECT_FALSE(RewardedAdsScript::isAdback);
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::player.valueHP, 1000);
    EXPECT_EQ(BattleCache::player.valueMP, 60);
    EXPECT_FALSE(heroAnimator()->getBool("Dead"));
    EXPECT_FLOAT_EQ(screen()->playerHPLine->localScale().x, 1);
    ASSERT_EQ(shields(), 1u);
    EXPECT_FLOAT_EQ(hero()->getComponent<ProtectSheild>()->expiredTime, 2);
    EXPECT_EQ(BattleCache::diamond, 1) << "a revive pays no diamonds";
    EXPECT_EQ(BattleCache::extraAdReward, 0);
    EXPECT_FALSE(SaveFiles::exists("load.txt"));
    // One more frame gives any late move or scene change a chance to show before the position is
    // compared.
    frames(1);
    EXPECT_EQ(hero()->transform().position(), Vector3(4, 0.2f, 5));
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1");
}

TEST_F(AdRevive, WithOnlyAnInterstitialReadyTheButtonShowsThat) {
    RewardedAdsScript::rewardedAd = nullptr;
    // Keeps its own handle to the advert, because the static slot is refilled once it has been
    // shown.
    auto interstitial = RewardedAdsScript::rewardedInterstitialAd;
    // The button follows the advert slots only when a frame runs.
    frames(1);
    ASSERT_TRUE(widget<Button>("BuyBack/AdBackButton")->interactable);
    tap("AdBackButton");
    EXPECT_TRUE(interstitial->destroyed()) << "shown, and its slot refilled";
    EXPECT_EQ(sdk().stats().shows, 1);
    seconds(2);
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::player.valueHP, 1000);
}

TEST_F(AdRevive, WithNoAdvertReadyTheButtonIsDisabledAndDoesNothing) {
    RewardedAdsScript::rewardedAd = nullptr;
    RewardedAdsScript::rewardedInterstitialAd = nullptr;
    frames(1);
    EXPECT_FALSE(widget<Button>("BuyBack/AdBackButton")->interactable);
    EXPECT_EQ(widget<Text>("BuyBack/AdBackButton/AdBackButtonText")->text, "Loading Ad");
    // Calls the handler directly, past the disabled button, to show that it checks for an advert
    // itself.
    action()->adBack();
    EXPECT_FALSE(RewardedAdsScript::isAdback);
    EXPECT_EQ(sdk().stats().shows, 0);
    seconds(3);
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::player.valueHP, 0);
}

TEST_F(AdRevive, ARewardArrivingAfterTheDiamondReviveRevivesNobodyAndPaysNothing) {
    sdk().config().watchTime = 1; // within the diamond revive's shield
    // The advert is started first and the diamond revive overtakes it, so the reward arrives for a
    // hero who is already alive.
    tap("AdBackButton");
    tap("BuyBackButton");
    ASSERT_FALSE(panel()->activeSelf());
    ASSERT_EQ(BattleCache::diamond, 0);
    // Neither 0 nor the full 1000, so a second revive would be visible.
    BattleCache::player.valueHP = 400;
    seconds(1);
    // Proves that the reward really came, so the unchanged values below are not due to a missing
    // callback.
    EXPECT_EQ(sdk().stats().rewards, 1);
    EXPECT_FALSE(RewardedAdsScript::isAdback);
    EXPECT_EQ(BattleCache::player.valueHP, 400);
    EXPECT_EQ(shields(), 1u) << "only the diamond revive's shield";
    EXPECT_EQ(BattleCache::diamond, 0);
}

// Closing early ends the advert without a reward. The revive offer stays pending, so isAdback is
// still true and the countdown text keeps changing.
TEST_F(AdRevive, AnAdvertClosedBeforeItsRewardLeavesThePlayerDeadAndTheCountdownRunning) {
    sdk().config().closeEarly = true;
    tap("AdBackButton");
    const std::string before = widget<Text>("BuyBack/BuyBackCountdown")->text;
    seconds(2);
    EXPECT_EQ(sdk().stats().closes, 1);
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::player.valueHP, 0);
    EXPECT_TRUE(RewardedAdsScript::isAdback);
    EXPECT_NE(widget<Text>("BuyBack/BuyBackCountdown")->text, before);
}

// A pending revive offer must not outlive its panel; otherwise the next reward would be taken for
// a revive instead of paying diamonds.
TEST_F(AdRevive, AfterAnAdvertClosedEarlyAndADiamondReviveTheNextDiamondAdvertPays) {
    sdk().config().closeEarly = true;
    tap("AdBackButton");
    seconds(2);
    ASSERT_TRUE(panel()->activeSelf());
    tap("BuyBackButton");
    ASSERT_FALSE(panel()->activeSelf());
    EXPECT_FALSE(RewardedAdsScript::isAdback) << "the revive offer closed with its panel";
    ASSERT_EQ(BattleCache::diamond, 0);
    BattleCache::player.valueHP = 400;
    // Delivers a reward without showing an advert. With isAdback false it pays diamonds and leaves
    // health at 400.
    RewardedAdsScript::HandleUserEarnedReward();
    EXPECT_EQ(BattleCache::diamond, RewardedAdsScript::kFirstAdDiamonds);
    EXPECT_EQ(BattleCache::player.valueHP, 400);
}

} // namespace
