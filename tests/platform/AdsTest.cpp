/*
 * Drives the simulated advert network through an Engine and checks what the game hears back and on
 * which frame. The fixture ticks the engine in steps of 0.1, and its callbacks append text to one
 * shared log, so a single comparison covers both order and timing. The usual path is to load, tick
 * until the advert arrives, attach handlers, show, then tick until the handlers have reported.
 * Tests change the network's settings between those steps to pick the outcome. The last two cover
 * an advert kept after its engine is gone and the same settings reached through console scripts.
 */
#include "platform/Console.h"
#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "platform/SimulatedAdsSdk.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vh;

namespace {

// Records every report with the frame it arrived on.
class AdsTest : public ::testing::Test {
protected:
    // The reference form of dynamic_cast throws std::bad_cast if the engine runs another
    // implementation, so a test stops there instead of working on the wrong type.
    SimulatedAdsSdk& sdk() { return dynamic_cast<SimulatedAdsSdk&>(engine.ads()); }
    void frame() { engine.tick(0.1f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // The frame number is read when the report arrives, not when the request was made, which is
    // what lets the tests tell a delayed report from an immediate one.
    void note(const std::string& what) { log.push_back(what + " @" + std::to_string(engine.time().frames)); }

    // Loads an advert and runs frames until it arrives.
    std::shared_ptr<Ad> loaded(AdKind kind = AdKind::Rewarded) {
        std::shared_ptr<Ad> ad;
        sdk().load(kind, "unit-1", [&](std::shared_ptr<Ad> a, const AdError*) { ad = std::move(a); });
        // Gives up after 100 frames, about 10 seconds of engine time, and then returns null.
        // Callers therefore assert on the result before using it.
        for (int i = 0; i < 100 && !ad; ++i)
            frame();
        return ad;
    }
    // Replaces the advert's handlers with ones that write to the log. The reward is not among
    // them: it goes to the callback given to show, which rewardNote supplies.
    void listen(Ad& ad) {
        ad.onFullScreenContentOpened = [this] { note("opened"); };
        ad.onImpressionRecorded = [this] { note("impression"); };
        ad.onPaid = [this](const AdValue& v) {
            note("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        };
        ad.onClicked = [this] { note("clicked"); };
        ad.onFullScreenContentClosed = [this] { note("closed"); };
        ad.onFullScreenContentFailed = [this](const AdError& e) { note("failed " + e.message); };
    }
    std::function<void(const AdReward&)> rewardNote() {
        return [this](const AdReward& r) { note("reward " + r.type); };
    }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(AdsTest, TheEngineRunsTheSimulatedNetwork) {
    EXPECT_NE(dynamic_cast<SimulatedAdsSdk*>(&engine.ads()), nullptr);
}

TEST_F(AdsTest, LoadsReportAfterTheirDelayOnTheFrame) {
    // At 0.1 per tick a delay of 0.3 is used up on the third frame, so the log is still empty
    // after two frames and reads "loaded @3" after the next.
    sdk().config().loadDelay = 0.3f;
    sdk().load(AdKind::RewardedInterstitial, "unit-ri", [&](std::shared_ptr<Ad> ad, const AdError* error) {
        ASSERT_TRUE(ad);
        EXPECT_EQ(error, nullptr);
        EXPECT_EQ(ad->kind(), AdKind::RewardedInterstitial);
        EXPECT_EQ(ad->unitId(), "unit-ri");
        EXPECT_TRUE(ad->canShow());
        EXPECT_NE(ad->responseInfo().find("unit-ri"), std::string::npos);
        note("loaded");
    });
    EXPECT_TRUE(log.empty()); // never from inside load
    frames(2);
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"loaded @3"});

    // The second load takes the failure path: the same callback runs, but with a null advert and a
    // non-null error. With no delay the report still waits for the next tick, which is why the log
    // keeps its size of 1 until frame 4.
    sdk().config().fill = false;
    sdk().config().loadDelay = 0;
    sdk().load(AdKind::Rewarded, "unit-r", [&](std::shared_ptr<Ad> ad, const AdError* error) {
        EXPECT_FALSE(ad);
        ASSERT_NE(error, nullptr);
        note("load failed " + error->toString());
    });
    EXPECT_EQ(log.size(), 1u);
    frame();
    EXPECT_EQ(log.back(), "load failed Code: 3, Message: No fill. @4");
    // Both requests are counted, and each ends up in exactly one of the two outcome counters: 2
    // requests, 1 filled, 1 failed.
    EXPECT_EQ(sdk().stats().loadRequests, 2);
    EXPECT_EQ(sdk().stats().loadsFilled, 1);
    EXPECT_EQ(sdk().stats().loadsFailed, 1);
}

TEST_F(AdsTest, AShowOpensNextFrameAndRewardsAfterTheWatchTime) {
    sdk().config().watchTime = 0.5f;
    sdk().config().click = true;
    auto ad = loaded();
    ASSERT_TRUE(ad);
    listen(*ad);
    // Loading has already used up some frames, so the expected frame numbers are written as
    // offsets from this one.
    int64_t start = engine.time().frames;
    ad->show(rewardNote());
    EXPECT_TRUE(log.empty()); // never from inside show
    EXPECT_FALSE(ad->canShow());
    frames(10);
    auto at = [&](const char* what, int64_t offset) {
        return std::string(what) + " @" + std::to_string(start + offset);
    };
    // The watch time runs from the call to show, not from the opening: 0.5 at 0.1 per tick gives
    // offset 5, although the advert opens at offset 1. The reward comes before the close within
    // that same frame, so a game can rely on having it when the closed handler runs.
    EXPECT_EQ(log, (std::vector<std::string>{at("opened", 1), at("impression", 1), at("paid 10000 USD", 1),
                                             at("clicked", 1), at("reward Reward", 5), at("closed", 5)}));
    EXPECT_EQ(sdk().stats().rewards, 1);
    EXPECT_EQ(sdk().pendingCount(), 0u);

    log.clear();
    // Ten frames have passed since the start, so the refusal arrives at offset 11. It comes
    // through the failed handler on the next frame, like any other report, and no reward follows.
    ad->show(rewardNote()); // an advert shows once
    frame();
    EXPECT_EQ(log, std::vector<std::string>{at("failed The ad is not ready to be shown.", 11)});
}

// One way a show can go. The flags are applied at different moments of the loop below: some become
// network settings after the load, others decide when destroy is called.
struct ShowCase {
    const char* name;
    bool ready, closeEarly, failToOpen, destroyBeforeShow, destroyWhileShowing;
    std::vector<std::string> events; // without frame numbers
};

TEST_F(AdsTest, ViewerAndNetworkOutcomes) {
    const ShowCase cases[] = {
        {"closes early",
         true,
         true,
         false,
         false,
         false,
         {"opened", "impression", "paid 10000 USD", "closed"}},
        {"fails to open", true, false, true, false, false, {"failed The ad failed to open."}},
        {"not ready", false, false, false, false, false, {"failed The ad is not ready to be shown."}},
        {"destroyed", true, false, false, true, false, {"failed The ad is not ready to be shown."}},
        // The game discards the advert right after showing it; the show on screen still pays.
        {"destroyed while on screen",
         true,
         false,
         false,
         false,
         true,
         {"opened", "impression", "paid 10000 USD", "reward Reward", "closed"}},
    };
    for (const auto& c : cases) {
        // The fixture's engine is shared by the cases, so the settings are reset to their defaults
        // first; otherwise a flag such as failToOpen would leak into the next one.
        sdk().config() = SimulatedAdsConfig{};
        sdk().config().watchTime = 0.4f;
        auto ad = loaded();
        ASSERT_TRUE(ad) << c.name;
        // Set only after the advert has arrived, so that these switches act on the show and not on
        // the load. canShow follows the ready setting at once, without a tick.
        sdk().config().ready = c.ready;
        sdk().config().closeEarly = c.closeEarly;
        sdk().config().failToOpen = c.failToOpen;
        EXPECT_EQ(ad->canShow(), c.ready) << c.name;
        if (c.destroyBeforeShow) ad->destroy();
        EXPECT_EQ(ad->canShow(), c.ready && !c.destroyBeforeShow) << c.name;
        // Handlers are attached after a possible destroy, and the destroyed case still expects its
        // failure report through them.
        listen(*ad);
        log.clear();
        ad->show(rewardNote());
        if (c.destroyWhileShowing) ad->destroy();
        // A watch time of 0.4 ends on the fourth frame, so ten frames leave room for the whole
        // show and would also reveal extra reports.
        frames(10);
        std::vector<std::string> events;
        // Cuts at the last " @", the separator added by note, so "closed @9" becomes "closed" and
        // the cases need not know their frame numbers.
        for (auto& e : log)
            events.push_back(e.substr(0, e.rfind(" @")));
        EXPECT_EQ(events, c.events) << c.name;
    }
}

TEST_F(AdsTest, ReportsCausedByAReportWaitForTheNextFrame) {
    sdk().config().loadDelay = 0;
    // Each callback starts the next request from inside a report. With no delays, every link of
    // the chain still costs one frame: initialised on 1, loaded on 2, reward on 3. The fourth
    // frame shows that nothing is reported twice.
    sdk().initialize([&] {
        note("initialised");
        sdk().load(AdKind::Rewarded, "unit-1", [&](std::shared_ptr<Ad> ad, const AdError*) {
            note("loaded");
            ad->show([&](const AdReward&) { note("reward"); });
        });
    });
    // The state flips at once; only the callback waits for a frame.
    EXPECT_TRUE(sdk().initialized());
    EXPECT_TRUE(log.empty());
    sdk().config().watchTime = 0;
    frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"initialised @1", "loaded @2", "reward @3"}));
}

TEST_F(AdsTest, AnAdvertOutlivingItsEngineIsInert) {
    std::shared_ptr<Ad> kept;
    {
        // A second engine that lives only for this block, while the shared pointer outside it
        // keeps the advert alive past the engine's destruction.
        Engine other;
        auto& otherSdk = dynamic_cast<SimulatedAdsSdk&>(other.ads());
        otherSdk.config().loadDelay = 0;
        otherSdk.load(AdKind::Rewarded, "u", [&](std::shared_ptr<Ad> ad, const AdError*) { kept = ad; });
        other.tick(0.1f);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->canShow());
    }
    EXPECT_FALSE(kept->canShow());
    // Neither call may reach for the destroyed engine. There is nothing left to tick, so no report
    // is expected, only that both return.
    kept->show([](const AdReward&) {});
    kept->destroy();
}

TEST_F(AdsTest, ScriptsConfigureTheNetworkThroughTheConsole) {
    std::ostringstream out, err;
    Console console(engine, out, err);
    EXPECT_EQ(console.runScript("expect ads.fill == true\n"
                                "set ads.fill false\n"
                                "set ads.loadDelay 0\n"
                                "set ads.currency \"EUR\"\n"
                                "expect ads.stats.loadRequests == 0\n"),
              ConsoleStatus::Ok)
        << err.str();
    EXPECT_FALSE(sdk().config().fill);
    EXPECT_EQ(sdk().config().currency, "EUR");
    // Each line breaks a different rule: a negative delay, a number for a boolean, a fraction for
    // a whole number, an unknown key inside an object, a write to a statistic and an unknown path.
    const char* rejected[] = {"set ads.loadDelay -1",     "set ads.fill 0",        "set ads.paidMicros 1.5",
                              "set ads {\"fil\": false}", "set ads.stats.shows 3", "set ads.nope 1"};
    for (const char* line : rejected) {
        std::ostringstream o, e;
        // Every line gets its own console and streams, so the error text checked below can only
        // come from that line.
        Console c(engine, o, e);
        EXPECT_EQ(c.runScript(line), ConsoleStatus::ScriptError) << line;
        EXPECT_FALSE(e.str().empty());
    }
    // Rejected lines must leave the earlier values in place: fill and loadDelay as the script set
    // them, paidMicros at its default.
    EXPECT_FALSE(sdk().config().fill);
    EXPECT_EQ(sdk().config().loadDelay, 0);
    EXPECT_EQ(sdk().config().paidMicros, 10000);

    bool failed = false;
    // Shows that the scripted settings steer the network itself: with fill off and no delay, the
    // load fails on the next frame and the console path for the counter reads 1.
    sdk().load(AdKind::Rewarded, "u", [&](std::shared_ptr<Ad>, const AdError* e) { failed = e != nullptr; });
    frame();
    EXPECT_TRUE(failed);
    EXPECT_EQ(ConsolePaths::get("ads.stats.loadsFailed"), 1);
}

} // namespace
