#pragma once
// The advertising SDK as the game sees it: initialise once, load a rewarded or rewarded
// interstitial advertisement for an ad unit id, ask a loaded one whether it can be shown, show it
// with a reward callback, discard it, read its response info, and hear its events.
//
// Every report (initialisation done, load result, reward, events) reaches the game on the frame
// thread: an SDK queues them and delivers them in deliverPending(), which the engine calls in the
// input phase. No report is ever delivered from inside the call that caused it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vh {

enum class AdKind { Rewarded, RewardedInterstitial };

struct AdError {
    int code = 0;
    std::string message;
    // "Code: 3, Message: No fill."
    std::string toString() const;
};

// What one impression earned the publisher: value in micros of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// A loaded advertisement. The game keeps it in a slot while it is useful and calls destroy() when
// it discards it. The event handlers are the game's to set; unset ones are skipped.
class Ad {
public:
    virtual ~Ad() = default;
    virtual AdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual bool canShow() const = 0;
    // Shows the advertisement; `onReward` runs once, later, if the viewer earns the reward. Showing
    // an advertisement that cannot show reports failed-to-open instead.
    virtual void show(std::function<void(const AdReward&)> onReward) = 0;
    // Discards the advertisement: it can no longer be shown. A show already on screen still runs to
    // its end, with its reward and events, since the viewer is watching it.
    virtual void destroy() = 0;
    virtual bool destroyed() const = 0;
    virtual std::string responseInfo() const = 0;

    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpressionRecorded;
    std::function<void()> onClicked;
    std::function<void()> onFullScreenContentOpened;
    std::function<void()> onFullScreenContentClosed;
    std::function<void(const AdError&)> onFullScreenContentFailed;
};

class AdsSdk {
public:
    // The loaded advertisement, or none with the reason.
    using LoadHandler = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

    virtual ~AdsSdk() = default;
    // Initialises the SDK; `onComplete` (may be empty) runs once it is ready. Later calls only
    // report completion again.
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual bool initialized() const = 0;
    // Requests an advertisement of `kind` for `unitId` with a default request; `handler` hears the
    // result.
    virtual void load(AdKind kind, const std::string& unitId, LoadHandler handler) = 0;
    // Delivers the reports that are due, on the frame thread.
    virtual void deliverPending() = 0;
};

} // namespace vh
