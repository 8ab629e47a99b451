// The advert slots on the simulated network: start-up, loading and its failures, the show pattern, the
// reward routing and the events every advert logs.
#include "AdsFixture.h"

#include "ads/AdSettings.h"
#include "state/BattleCache.h"

using namespace vh;
using namespace vh::test;

namespace {

class RewardedAds : public AdsGame {};

TEST_F(RewardedAds, StartingASceneLoadsTheSlotsThatCannotShowAndInitialisesTheSdkOnce) {
    EXPECT_FALSE(sdk().initialized());
    // adverts() also runs one frame, which the component needs for its start; the SDK is
    // initialised and both loads are requested within it.
    adverts();
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(sdk().stats().loadRequests, 2) << "both slots were empty";
    EXPECT_FALSE(RewardedAdsScript::canShow()) << "still loading";
    // The load delay of 0.5 s is exactly 32 frames of 1/64 s, so the adverts arrive within this
    // wait without any rounding slack.
    seconds(0.5f);
    EXPECT_TRUE(RewardedAdsScript::canShowReward());
    EXPECT_TRUE(RewardedAdsScript::canShowInterstitial());
    EXPECT_EQ(logCount("Rewarded ad loaded with response : { \"adapter\": \"SimulatedAdsSdk\""), 1u);
    EXPECT_EQ(logCount("Loading the rewarded interstitial ad."), 1u);
    EXPECT_EQ(logCount("Rewarded interstitial ad loaded with response : "), 1u);
    EXPECT_EQ(RewardedAdsScript::rewardedAd->unitId(), AdSettings::rewardedUnitId);
    EXPECT_EQ(RewardedInterstitialAdReal::rewardedInterstitialAd->unitId(),
              AdSettings::rewardedInterstitialUnitId);
    // Addresses are compared, not contents: both names must refer to one and the same slot, so
    // that a write through either is seen by both.
    EXPECT_EQ(&RewardedAdsScript::rewardedInterstitialAd,
              &RewardedInterstitialAdReal::rewardedInterstitialAd);

    // The next scene finds both slots ready: nothing is loaded again, nothing is initialised again.
    adverts();
    // A second component starts here, yet both totals stay as they were after the first one.
    EXPECT_EQ(sdk().stats().initializeCalls, 1);
    EXPECT_EQ(sdk().stats().loadRequests, 2);

    // Only the slot that cannot show is refilled, and its old advert is discarded.
    auto stale = standIn(AdKind::Rewarded, false);
    RewardedAdsScript::rewardedAd = stale;
    adverts();
    EXPECT_EQ(sdk().stats().loadRequests, 3);
    // The old advert is destroyed when the load is requested, not when the new one arrives, so the
    // slot is empty for the whole loading time.
    EXPECT_TRUE(stale->destroyed());
    EXPECT_EQ(RewardedAdsScript::rewardedAd, nullptr) << "empty until the new one arrives";
    seconds(0.5f);
    EXPECT_TRUE(RewardedAdsScript::canShowReward());
}

TEST_F(RewardedAds, ALoadErrorIsLoggedAndLeavesTheSlotEmptyUntilTheNextStartUp) {
    // Set before the component starts, so that both of its loads end in the "No fill" error.
    sdk().config().fill = false;
    adverts();
    seconds(0.5f);
    EXPECT_EQ(RewardedAdsScript::rewardedAd, nullptr);
    EXPECT_EQ(RewardedInterstitialAdReal::rewardedInterstitialAd, nullptr);
    // Stricter than logCount: the whole text must match and the entry must have the Error level,
    // so the same words logged as plain information would not count.
    auto errors = [&](std::string_view line) {
        size_t n = 0;
        for (const LogEntry& e : engine->log().entries())
            if (e.level == LogLevel::Error && e.text == line) ++n;
        return n;
    };
    EXPECT_EQ(errors("Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."), 1u);
    // The match is case-sensitive, and this message starts with a small letter, unlike the one for
    // the rewarded advert.
    EXPECT_EQ(errors("rewarded interstitial ad failed to load an ad with error : Code: 3, Message: No fill."),
              1u);
    // Ten times the load delay, long enough for a retry to show up as a third request.
    seconds(5);
    EXPECT_EQ(sdk().stats().loadRequests, 2) << "no retry on its own";

    sdk().config().fill = true;
    // Only the start of another advert component asks again, as happens when the next scene opens.
    adverts();
    seconds(0.5f);
    EXPECT_TRUE(RewardedAdsScript::canShowReward());
    EXPECT_TRUE(RewardedAdsScript::canShowInterstitial());
}

TEST_F(RewardedAds, TheRewardedAdvertIsPreferredAndTheInterstitialIsTheFallback) {
    // The rewarded advert wins whenever it can show. In {1, 2} it is loaded but not ready, so the
    // interstitial is shown; in {1, 1} neither is ready and show() returns false.
    struct Case {
        const char* name;
        int rewarded, interstitial; // 0 empty, 1 loaded but not ready, 2 ready
        int shown;                  // 0 nothing, 1 rewarded, 2 interstitial
    } cases[] = {
        {"both ready", 2, 2, 1},         {"only rewarded", 2, 0, 1}, {"only interstitial", 0, 2, 2},
        {"rewarded not ready", 1, 2, 2}, {"nothing ready", 1, 1, 0}, {"both empty", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slot = [](AdKind kind, int state) { return state ? standIn(kind, state == 2) : nullptr; };
        auto rewarded = slot(AdKind::Rewarded, c.rewarded);
        auto interstitial = slot(AdKind::RewardedInterstitial, c.interstitial);
        // The slots share ownership with the local pointers, so the test can still inspect an
        // advert after its slot has let go of it.
        RewardedAdsScript::rewardedAd = rewarded;
        RewardedInterstitialAdReal::rewardedInterstitialAd = interstitial;
        const int requests = sdk().stats().loadRequests;
        int rewards = 0;

        EXPECT_EQ(RewardedAdsScript::show([&] { ++rewards; }), c.shown != 0);
        std::shared_ptr<StandInAd> shown = c.shown == 1 ? rewarded : c.shown == 2 ? interstitial : nullptr;
        // The advert that was passed over must not have been shown at all, and an empty slot has
        // nothing to check.
        for (auto& ad : {rewarded, interstitial})
            if (ad) {
                EXPECT_EQ(ad->shows, ad == shown ? 1 : 0);
            }
        // A failed show must have no side effects: even an advert that is not ready stays in its
        // slot and is not replaced by a new load.
        if (!shown) {
            EXPECT_EQ(sdk().stats().loadRequests, requests) << "a tap with nothing ready does nothing";
            EXPECT_EQ(RewardedAdsScript::rewardedAd, rewarded);
            EXPECT_EQ(RewardedInterstitialAdReal::rewardedInterstitialAd, interstitial);
            continue;
        }
        // The shown slot starts loading its next advert at once; the other one is left alone.
        EXPECT_EQ(sdk().stats().loadRequests, requests + 1);
        EXPECT_TRUE(shown->destroyed());
        EXPECT_EQ(c.shown == 1 ? RewardedAdsScript::rewardedAd
                               : RewardedInterstitialAdReal::rewardedInterstitialAd,
                  nullptr);
        // This may be null, as in "only rewarded", or not ready, as in "rewarded not ready".
        // Either way the slot must hold exactly what it held before the show.
        auto other = c.shown == 1 ? interstitial : rewarded;
        EXPECT_EQ(c.shown == 1 ? RewardedInterstitialAdReal::rewardedInterstitialAd
                               : RewardedAdsScript::rewardedAd,
                  other);
        EXPECT_EQ(rewards, 0) << "the reward waits for the viewer";
        // The advert has already been destroyed by the refill, but the reward callback it was
        // given must still work: the viewer earns it while the next advert is loading.
        shown->earn();
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(RewardedAds, EachKindShowsOnlyFromItsOwnSlot) {
    RewardedAdsScript::rewardedAd = nullptr;
    auto interstitial = standIn(AdKind::RewardedInterstitial, true);
    RewardedInterstitialAdReal::rewardedInterstitialAd = interstitial;
    // Unlike show(), showRewarded has no fallback, so a ready interstitial does not help it.
    EXPECT_FALSE(RewardedAdsScript::showRewarded([] {}));
    EXPECT_EQ(interstitial->shows, 0);
    EXPECT_TRUE(RewardedInterstitialAdReal::showRewardedInterstitial([] {}));
    EXPECT_EQ(interstitial->shows, 1);
    // The first show emptied the slot and no frame has run since, so its replacement cannot have
    // arrived.
    EXPECT_FALSE(RewardedInterstitialAdReal::showRewardedInterstitial([] {})) << "its slot is loading again";
}

TEST_F(RewardedAds, TheFirstDiamondAdvertOfAGamePaysFiveAndEveryLaterOneOne) {
    loadBoth();
    // Starting from 2 shows that the reward is added to the count and does not replace it: 2 + 5 =
    // 7, then 7 + 1 = 8.
    BattleCache::diamond = 2;
    ASSERT_EQ(BattleCache::extraAdReward, 0);
    ASSERT_TRUE(RewardedAdsScript::show(&RewardedAdsScript::HandleUserEarnedReward));
    // seconds() rounds to whole frames: 1.9 s gives 122 and the 0.1 s below gives 6. Together they
    // are 128 frames, exactly the watch time of 2 s, so the reward falls in the second wait.
    seconds(1.9f);
    EXPECT_EQ(BattleCache::diamond, 2) << "paid when the viewer has earned it";
    seconds(0.1f);
    EXPECT_EQ(BattleCache::diamond, 7);
    EXPECT_EQ(BattleCache::extraAdReward, 1);
    // Read back from the file and not from BattleCache, to prove that the reward handler saves by
    // itself.
    PlayerSaveVO saved = SaveFiles::read("load.txt").save;
    EXPECT_EQ(saved.diamond, 7);
    EXPECT_EQ(saved.extraAdReward, 1) << "the mark is saved with the diamonds";

    // The next one comes from the slot refilled after the first show.
    ASSERT_TRUE(RewardedAdsScript::canShowReward());
    ASSERT_TRUE(RewardedAdsScript::show(&RewardedAdsScript::HandleUserEarnedReward));
    seconds(2);
    EXPECT_EQ(BattleCache::diamond, 8);
    EXPECT_EQ(SaveFiles::read("load.txt").save.diamond, 8);
    EXPECT_EQ(sdk().stats().rewards, 2);
}

TEST_F(RewardedAds, AGameLoadedWithTheMarkSetGetsOneDiamondPerAdvert) {
    PlayerSaveVO save;
    save.diamond = 3;
    save.extraAdReward = 1;
    save.level = 2;
    // The file must exist before init(true), which fills BattleCache from it; that is how the mark
    // reaches the reward handler.
    putSave("load.txt", save);
    ASSERT_TRUE(BattleCache::init(true));
    ASSERT_EQ(BattleCache::extraAdReward, 1);
    // No advert is needed, since the handler alone decides the amount. With the mark set it pays
    // one, so 3 becomes 4 and not 8.
    RewardedAdsScript::HandleUserEarnedReward();
    EXPECT_EQ(BattleCache::diamond, 4);
}

TEST_F(RewardedAds, AnAdvertClosedBeforeItsRewardGrantsNothing) {
    loadBoth();
    sdk().config().closeEarly = true;
    // Set by hand to stand for a revive that is waiting for its advert; an advert closed early
    // must not use it up.
    RewardedAdsScript::isAdback = true;
    ASSERT_TRUE(RewardedAdsScript::show(&RewardedAdsScript::HandleUserEarnedReward));
    // Longer than the 2 s watch time, so a reward that came late in spite of the early close would
    // be noticed.
    seconds(3);
    // Proves that the advert did open and close, so the zeros below are not just the result of
    // nothing having happened.
    EXPECT_EQ(logCount("Rewarded ad full screen content closed."), 1u);
    EXPECT_EQ(BattleCache::diamond, 0);
    EXPECT_EQ(BattleCache::extraAdReward, 0);
    EXPECT_TRUE(RewardedAdsScript::isAdback) << "the revive stays pending";
}

TEST_F(RewardedAds, EveryAdvertLogsItsEventsAndOnlyTheInterstitialRefillsItselfOnClose) {
    loadBoth();
    sdk().config().click = true;
    ASSERT_TRUE(RewardedAdsScript::showRewarded([] {}));
    seconds(2);
    for (const char* line : {"Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                             "Rewarded ad paid 10000 USD.", "Rewarded ad was clicked.",
                             "Rewarded ad full screen content closed."})
        EXPECT_EQ(logCount(line), 1u) << line;
    // loadBoth made two requests and the show added the third. Closing the rewarded advert adds
    // none.
    EXPECT_EQ(sdk().stats().loadRequests, 3) << "one refill, right after the show";

    ASSERT_TRUE(RewardedInterstitialAdReal::showRewardedInterstitial([] {}));
    // Checked before any frame, so this request comes from the show itself; the one made on
    // closing is counted further down.
    EXPECT_EQ(sdk().stats().loadRequests, 4);
    seconds(2);
    for (const char* line :
         {"Rewarded interstitial ad full screen content opened.",
          "Rewarded interstitial ad recorded an impression.", "Rewarded interstitial ad paid 10000 USD.",
          "Rewarded interstitial ad was clicked.", "Rewarded interstitial ad full screen content closed."})
        EXPECT_EQ(logCount(line), 1u) << line;
    EXPECT_EQ(sdk().stats().loadRequests, 5) << "refilled after the show and again when it closed";
    // The refill on closing started another load, so the slot needs a further 0.5 s before it can
    // be relied on.
    seconds(0.5f);
    EXPECT_TRUE(RewardedAdsScript::canShowInterstitial());

    // An interstitial that fails to open refills its slot too.
    sdk().config().failToOpen = true;
    // Still true although the advert will fail to open: the result only says that a show was
    // started, and the failure is reported in a later frame.
    ASSERT_TRUE(RewardedInterstitialAdReal::showRewardedInterstitial([] {}));
    frames(1);
    bool failed = false;
    for (const LogEntry& e : engine->log().entries())
        failed |= e.level == LogLevel::Error &&
                  e.text ==
                      "Rewarded interstitial ad failed to open full screen content with error : Code: 2, "
                      "Message: The ad failed to open.";
    EXPECT_TRUE(failed);
    // Five so far, one more from the show and one from the failure to open.
    EXPECT_EQ(sdk().stats().loadRequests, 7);
}

TEST_F(RewardedAds, TheQuestPrizeIsTenStonesSavedAtOnce) {
    BattleCache::stone = 3;
    // No frame runs before the checks, so the handler must update the count and write the save
    // before it returns. 3 + 10 = 13.
    RewardedAdsScript::HandleQuestEarnedReward();
    EXPECT_EQ(BattleCache::stone, 13);
    EXPECT_EQ(SaveFiles::read("load.txt").save.stone, 13);
    EXPECT_EQ(BattleCache::diamond, 0);
}

} // namespace
