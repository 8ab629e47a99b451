#pragma once
// A fresh game on the simulated advert network, with a stand-in advert whose readiness and reward the
// test controls.
#include "ads/RewardedAdsScript.h"
#include "ads/RewardedInterstitialAdReal.h"
#include "game/Game.h"
#include "platform/SimulatedAdsSdk.h"
#include "support/FreshGame.h"

#include <functional>
#include <memory>
#include <string>

namespace vh::test {

// Frame time and network delays are binary fractions, so times add up exactly.
constexpr float kAdFrame = 1.0f / 64;

class StandInAd final : public Ad {
public:
    StandInAd(AdKind kind, bool ready) : kind_(kind), ready_(ready) {}
    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unit_; }
    bool canShow() const override { return ready_ && !destroyed_ && shows == 0; }
    void show(std::function<void(const AdReward&)> onReward) override {
        ++shows;
        reward = std::move(onReward);
    }
    void destroy() override { destroyed_ = true; }
    bool destroyed() const override { return destroyed_; }
    std::string responseInfo() const override { return "stand-in"; }

    // The viewer earns the reward.
    void earn() {
        if (reward) reward(AdReward{"Reward", 1});
    }

    int shows = 0;
    std::function<void(const AdReward&)> reward;

private:
    AdKind kind_;
    bool ready_;
    bool destroyed_ = false;
    std::string unit_ = "stand-in";
};

class AdsGame : public FreshGame {
protected:
    void SetUp() override {
        registerGame();
        FreshGame::SetUp();
        DataSaveController::loadFile = "load.txt";
        sdk().config().loadDelay = 0.5f;
        sdk().config().watchTime = 2.0f;
    }

    SimulatedAdsSdk& sdk() { return dynamic_cast<SimulatedAdsSdk&>(engine->ads()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kAdFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 64 + 0.5f)); }

    // A scene object with the advert component, as every scene offering adverts has; runs its start.
    GameObject* adverts() {
        GameObject* go = GameObject::create("RewardedAds");
        go->addComponent<RewardedAdsScript>();
        frames(1);
        return go;
    }
    // Both slots loaded from the network.
    void loadBoth() {
        adverts();
        seconds(0.5f);
        ASSERT_TRUE(RewardedAdsScript::canShowReward());
        ASSERT_TRUE(RewardedAdsScript::canShowInterstitial());
    }
    static std::shared_ptr<StandInAd> standIn(AdKind kind, bool ready) {
        return std::make_shared<StandInAd>(kind, ready);
    }
    size_t logCount(std::string_view fragment) const { return engine->log().count(fragment); }
};

} // namespace vh::test
