#pragma once
// The engine's advertising SDK: a simulated ad network, so that every advert path of the game runs
// headless and in tests. Loads report after a delay in engine time; a show opens at once, then the
// simulated viewer earns the reward and closes after the watch time (or closes early, earning
// nothing). What the network does is configurable, also from console scripts through the paths
// "ads" (read and write) and "ads.stats" (read only): `set ads.fill false`.
//
// Reports are queued and delivered in deliverPending(), in the order they fall due; a report that
// a handler causes is never delivered inside that handler, at the earliest on the next frame.
#include "platform/AdsSdk.h"

#include <memory>

namespace vh {

class Engine;

struct SimulatedAdsConfig {
    bool fill = true;           // loads succeed; otherwise they fail with "No fill."
    bool ready = true;          // loaded adverts report that they can show
    float loadDelay = 0.5f;     // seconds from a load request to its result
    float watchTime = 2.0f;     // seconds from a show to the reward and the close
    bool closeEarly = false;    // the viewer closes at half the watch time, without the reward
    bool failToOpen = false;    // shows fail to open
    bool click = false;         // the viewer clicks the advert while it plays
    int32_t paidMicros = 10000; // what each impression pays, in micros of `currency`
    std::string currency = "USD";
};

struct SimulatedAdsStats {
    int32_t initializeCalls = 0;
    int32_t loadRequests = 0;
    int32_t loadsFilled = 0;
    int32_t loadsFailed = 0;
    int32_t shows = 0;
    int32_t rewards = 0;
    int32_t closes = 0;
    int32_t failedToOpen = 0;
    int32_t destroyed = 0;
};

class SimulatedAdsSdk final : public AdsSdk {
public:
    explicit SimulatedAdsSdk(Engine& engine);
    ~SimulatedAdsSdk() override;

    SimulatedAdsConfig& config();
    const SimulatedAdsStats& stats() const;
    // Reports queued and not yet delivered.
    size_t pendingCount() const;

    void initialize(std::function<void()> onComplete) override;
    // True once initialize has been called: the SDK is initialised once per process.
    bool initialized() const override;
    void load(AdKind kind, const std::string& unitId, LoadHandler handler) override;
    void deliverPending() override;

    // Registers the console paths "ads" and "ads.stats" (the console does this itself).
    static void registerConsolePaths();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace vh
