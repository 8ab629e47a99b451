#pragma once
// The advertising SDK as the game sees it.
namespace vh {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    // Delivers queued SDK reports (loads, rewards, events) on the frame thread.
    virtual void deliverPending() {}
};

} // namespace vh
