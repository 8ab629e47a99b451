/*
 * Answers the static clock queries from the current engine's Time, choosing the fixed step while
 * one is running.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

namespace vh {

float Time::deltaTime() {
    const Time& t = Engine::current().time();
    return t.inFixedStep ? kFixedDeltaTime : t.frameDelta;
}
float Time::time() { return static_cast<float>(Engine::current().time().elapsed); }
int64_t Time::frameCount() { return Engine::current().time().frames; }

} // namespace vh
