/*
 * Plays the part of an advertising network inside the engine, with outcomes set by a config and
 * counted in stats. Nothing is reported during a call: load, show and initialize post closures
 * with a due time to the queue in Core, and deliverPending runs those that are due. The SDK holds
 * Core by shared pointer, while ads and queued closures hold it weakly and so cope with its end.
 * The console paths read and change the config of whichever simulated SDK is running.
 */
#include "platform/SimulatedAdsSdk.h"

#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "platform/JsonUtility.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <mutex>
#include <vector>

namespace vh {

// These lists decide which keys the console paths show, and a config field left out here would be
// refused there as an unknown setting.
VH_JSON_RECORD(SimulatedAdsConfig, fill, ready, loadDelay, watchTime, closeEarly, failToOpen, click,
               paidMicros, currency)
VH_JSON_RECORD(SimulatedAdsStats, initializeCalls, loadRequests, loadsFilled, loadsFailed, shows, rewards,
               closes, failedToOpen, destroyed)

std::string AdError::toString() const {
    return fmt::format("Code: {}, Message: {}", code, message);
}

namespace {
constexpr int kErrorNoFill = 3;
constexpr int kErrorNotReady = 1;
constexpr int kErrorOpenFailed = 2;

const char* kindName(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "rewarded interstitial";
}
} // namespace

struct SimulatedAdsSdk::Core {
    Engine& engine;
    SimulatedAdsConfig config;
    SimulatedAdsStats stats;
    bool initialized = false;
    uint64_t nextAdId = 1;

    struct Report {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    // Reports may be posted from any thread; they only ever run on the frame thread.
    mutable std::mutex mutex;
    // The queue and nextOrder are what the mutex guards.
    std::vector<Report> queue;
    uint64_t nextOrder = 0;

    explicit Core(Engine& e) : engine(e) {}
    double now() const { return engine.time().elapsed; }
    // A negative delay counts as zero. Reports with equal due times run in the order they were
    // posted, which show relies on for its sequence.
    void post(double delay, std::function<void()> run) {
        std::lock_guard lock(mutex);
        queue.push_back({now() + std::max(0.0, delay), nextOrder++, std::move(run)});
    }
};

namespace {
class SimulatedAd final : public Ad, public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(std::weak_ptr<SimulatedAdsSdk::Core> core, AdKind kind, std::string unitId, uint64_t id)
        : core_(std::move(core)), kind_(kind), unitId_(std::move(unitId)), id_(id) {}

    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unitId_; }

    // An ad can be shown once. `ready` is read live, so changing the setting affects ads that are
    // already loaded.
    bool canShow() const override {
        auto core = core_.lock();
        return core && !destroyed_ && !shown_ && core->config.ready;
    }

    // Queues the whole course of a showing at once. Shown at 10 s with a watch time of 4 s, it
    // reports opened, impression, paid and perhaps clicked at 10 s, then the reward and the close
    // at 14 s; with closeEarly it closes at 12 s and gives no reward.
    void show(std::function<void(const AdReward&)> onReward) override {
        auto core = core_.lock();
        if (!core) return;
        auto self = shared_from_this();
        // Not being ready takes precedence over failToOpen. Neither failure sets shown_, so the
        // same ad may be tried again.
        if (!canShow() || core->config.failToOpen) {
            AdError error = canShow() ? AdError{kErrorOpenFailed, "The ad failed to open."}
                                      : AdError{kErrorNotReady, "The ad is not ready to be shown."};
            ++core->stats.failedToOpen;
            // Capturing `self` keeps the ad alive until the report has run. The callback is looked
            // up at that moment, so one set after show is still heard.
            core->post(0, [self, error] {
                if (self->onFullScreenContentFailed) self->onFullScreenContentFailed(error);
            });
            return;
        }
        shown_ = true;
        ++core->stats.shows;
        const SimulatedAdsConfig& cfg = core->config;
        // Copied now, so a later change of the config does not alter what this showing pays.
        AdValue value{cfg.paidMicros, cfg.currency};
        core->post(0, [self] {
            if (self->onFullScreenContentOpened) self->onFullScreenContentOpened();
        });
        core->post(0, [self] {
            if (self->onImpressionRecorded) self->onImpressionRecorded();
        });
        core->post(0, [self, value] {
            if (self->onPaid) self->onPaid(value);
        });
        if (cfg.click)
            core->post(0, [self] {
                if (self->onClicked) self->onClicked();
            });
        // Weak because the closure sits in Core's own queue: a strong pointer there would make
        // Core own itself.
        std::weak_ptr<SimulatedAdsSdk::Core> weakCore = core_;
        auto closed = [self, weakCore] {
            if (auto c = weakCore.lock()) ++c->stats.closes;
            if (self->onFullScreenContentClosed) self->onFullScreenContentClosed();
        };
        if (cfg.closeEarly) {
            core->post(shortestDouble(cfg.watchTime) / 2.0, closed);
            return;
        }
        core->post(shortestDouble(cfg.watchTime), [weakCore, reward = std::move(onReward)] {
            if (auto c = weakCore.lock()) ++c->stats.rewards;
            if (reward) reward(AdReward{"Reward", 1});
        });
        // Has the same due time as the reward and is posted after it, so the reward is heard
        // before the close.
        core->post(shortestDouble(cfg.watchTime), closed);
    }

    // A repeated call is not counted again. Reports already queued hold the ad and still run.
    void destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        if (auto core = core_.lock()) ++core->stats.destroyed;
    }
    bool destroyed() const override { return destroyed_; }

    std::string responseInfo() const override {
        return fmt::format(
            "{{ \"adapter\": \"SimulatedAdsSdk\", \"responseId\": \"sim-{}\", \"kind\": \"{}\", "
            "\"adUnitId\": \"{}\" }}",
            id_, kindName(kind_), unitId_);
    }

private:
    std::weak_ptr<SimulatedAdsSdk::Core> core_;
    AdKind kind_;
    std::string unitId_;
    uint64_t id_;
    bool shown_ = false;
    bool destroyed_ = false;
};

SimulatedAdsSdk& runningSimulatedSdk() {
    // Looked up on each use, so the console paths follow the engine that is current when they are
    // called, and fail with a message if it uses another SDK.
    auto* sdk = dynamic_cast<SimulatedAdsSdk*>(&Engine::current().ads());
    if (!sdk) throw std::runtime_error("the advertising SDK in use is not the simulated one");
    return *sdk;
}
} // namespace

SimulatedAdsSdk::SimulatedAdsSdk(Engine& engine) : core_(std::make_shared<Core>(engine)) {}
// No lasting shared pointer to Core is held elsewhere, so the queued reports go with it; ads that
// live on then answer false to canShow.
SimulatedAdsSdk::~SimulatedAdsSdk() = default;

SimulatedAdsConfig& SimulatedAdsSdk::config() {
    return core_->config;
}
const SimulatedAdsStats& SimulatedAdsSdk::stats() const {
    return core_->stats;
}

size_t SimulatedAdsSdk::pendingCount() const {
    std::lock_guard lock(core_->mutex);
    return core_->queue.size();
}

void SimulatedAdsSdk::initialize(std::function<void()> onComplete) {
    ++core_->stats.initializeCalls;
    core_->initialized = true;
    if (onComplete) core_->post(0, std::move(onComplete));
}

bool SimulatedAdsSdk::initialized() const {
    return core_->initialized;
}

// The handler gets either an ad and no error, or no ad and an error that is valid only during the
// call. The ad is released afterwards unless the handler keeps its pointer.
void SimulatedAdsSdk::load(AdKind kind, const std::string& unitId, LoadHandler handler) {
    ++core_->stats.loadRequests;
    // The outcome is the network's answer at the time of the request.
    bool fill = core_->config.fill;
    std::weak_ptr<Core> weakCore = core_;
    core_->post(shortestDouble(core_->config.loadDelay),
                [weakCore, kind, unitId, fill, handler = std::move(handler)] {
                    auto core = weakCore.lock();
                    if (!core) return;
                    if (!fill) {
                        ++core->stats.loadsFailed;
                        AdError error{kErrorNoFill, "No fill."};
                        if (handler) handler(nullptr, &error);
                        return;
                    }
                    ++core->stats.loadsFilled;
                    // Numbered on delivery, so ids count filled loads in the order they arrive and
                    // not the requests.
                    auto ad = std::make_shared<SimulatedAd>(weakCore, kind, unitId, core->nextAdId++);
                    if (handler) handler(ad, nullptr);
                });
}

// Due reports are moved out under the lock and run after it is released, since a callback that
// calls show or load posts again and would block on the held mutex. What it posts waits for the
// next call, even with no delay.
void SimulatedAdsSdk::deliverPending() {
    std::vector<Core::Report> due;
    {
        std::lock_guard lock(core_->mutex);
        // Engine time sums float frame times, so "0.3 s" may be three frames of 0.1f short by a
        // hair; ten microseconds of slack is far below anything a player sees.
        double now = core_->now() + 1e-5;
        // Moves the reports still waiting to the front and the due ones to the back, so the tail
        // can be taken and cut off in one piece.
        auto split = std::stable_partition(core_->queue.begin(), core_->queue.end(),
                                           [now](const Core::Report& r) { return r.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(core_->queue.end()));
        core_->queue.erase(split, core_->queue.end());
    }
    std::sort(due.begin(), due.end(), [](const Core::Report& a, const Core::Report& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    Engine& engine = core_->engine;
    for (auto& report : due)
        engine.guarded(nullptr, "advertising report", report.run);
}

void SimulatedAdsSdk::registerConsolePaths() {
    ConsolePaths::add(
        "ads", "the simulated advert network's settings: fill, ready, loadDelay, watchTime, ...",
        [] { return Json(runningSimulatedSdk().config()); },
        [](const Json& value) {
            SimulatedAdsConfig& live = runningSimulatedSdk().config();
            if (!value.is_object()) throw std::invalid_argument("expected an object");
            // The current config as JSON serves as the list of allowed keys, so a misspelt setting
            // is refused by name.
            Json known = live;
            for (auto& [key, v] : value.items())
                if (!known.contains(key)) throw std::invalid_argument("no setting " + key);
            // Changes go to a copy that replaces the live config only after every check: {"fill":
            // false, "loadDelay": -1} throws and leaves `fill` as it was.
            SimulatedAdsConfig next = live;
            from_json(value, next);
            for (float seconds : {next.loadDelay, next.watchTime})
                if (!(seconds >= 0) || !std::isfinite(seconds))
                    throw std::invalid_argument("delays are seconds of zero or more");
            if (next.paidMicros < 0) throw std::invalid_argument("paidMicros is zero or more");
            live = next;
        });
    ConsolePaths::add("ads.stats", "what the advert network was asked: loads, shows, rewards, ...",
                      [] { return Json(runningSimulatedSdk().stats()); });
}

} // namespace vh
