#pragma once
// Frame and physics time. The static accessors read the running engine's clock.
#include <cstdint>

namespace vh {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // Seconds of the current frame; inside fixed steps and their contact callbacks, the fixed step.
    static float deltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Seconds since the engine started, at the start of this frame.
    static float time();
    static int64_t frameCount();

    // Instance state, owned by the engine.
    float frameDelta = 0;
    double elapsed = 0;
    int64_t frames = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

} // namespace vh
