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

private:
    Engine& engine_;
};

} // namespace vh
