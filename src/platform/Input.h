#pragma once
// Queued input: taps on named objects and joystick moves, applied in the frame's input phase.
#include "platform/Math.h"

#include <string>
#include <vector>

namespace vh {

class Engine;

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}
    void process();

    void queueTap(std::string objectName);
    void queueStick(int slot, float x, float y);
    // True when the most recent tap found no active object of its name.
    bool lastTapFailed() const { return lastTapFailed_; }

private:
    Engine& engine_;
    std::vector<std::string> taps_;
    bool lastTapFailed_ = false;
};

} // namespace vh
