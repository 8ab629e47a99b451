/*
 * Turns stick positions into touch-on and touch-off notices. setDirection stores the clamped
 * vector and calls subscribers only when touching() flips, while enabling and disabling add and
 * remove the joystick at the engine's input.
 */
#include "platform/Joystick.h"

#include "platform/Engine.h"
#include "platform/Input.h"

#include <algorithm>
#include <cmath>

namespace vh {

namespace {
float axis(float v) {
    // std::clamp would let NaN through, so finiteness is tested first; infinity also becomes 0,
    // not 1.
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}
} // namespace

void Joystick::setDirection(Vector2 value) {
    bool was = touching();
    direction_ = {axis(value.x), axis(value.y)};
    bool now = touching();
    // Going from (0.2, 0) to (0.9, 0) stays touching, so nobody is told.
    if (was == now) return;
    // A subscriber may unsubscribe (or destroy this joystick's object) while it is told.
    std::vector<std::pair<Token, TouchFn>> snapshot = subscribers_;
    Ref<Joystick> self(this);
    Engine& engine = gameObject().engine();
    for (auto& entry : snapshot) {
        if (!self) return;
        const Token token = entry.first;
        TouchFn& fn = entry.second;
        // Looks in the live list, because an earlier callback may have unsubscribed this one.
        bool stillSubscribed = std::any_of(subscribers_.begin(), subscribers_.end(),
                                           [&](const auto& s) { return s.first == token; });
        if (stillSubscribed) engine.guarded(this, "touch", [&] { fn(now); });
    }
}

Joystick::Token Joystick::subscribeTouch(TouchFn fn) {
    Token t = nextToken_++;
    subscribers_.emplace_back(t, std::move(fn));
    return t;
}

void Joystick::unsubscribe(Token token) {
    std::erase_if(subscribers_, [&](const auto& s) { return s.first == token; });
}

void Joystick::onEnable() {
    gameObject().engine().input().addJoystick(*this);
}
void Joystick::onDisable() {
    gameObject().engine().input().removeJoystick(*this);
}

} // namespace vh
