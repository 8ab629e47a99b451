#pragma once
// The on-screen joystick (one on each side of the battle screen). Its vector has x and y in -1..1 and
// is (0, 0) while released. Touch subscribers hear `true` when the stick is taken (the vector becomes
// non-zero) and `false` when it is let go (back to zero, or endDrag). The input phase moves every
// enabled joystick of a slot; the vector then stays until it is changed again.
#include "platform/GameObject.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vh {

class Joystick final : public Behaviour {
    VH_COMPONENT(Joystick)
public:
    using TouchFn = std::function<void(bool touching)>;
    using Token = uint64_t;
    // A subscriber's token as a component field: a copy of the component (instantiate) starts
    // without a subscription of its own.
    struct Subscription {
        Token token = 0;
        Subscription() = default;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription&) { return *this; }
    };
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    Joystick() = default;
    // A copy keeps its slot only: it starts released and with no subscribers.
    Joystick(const Joystick& other) : Behaviour(other), slot(other.slot) {}

    int32_t slot = kLeft;

    Vector2 direction() const { return direction_; }
    bool touching() const { return direction_.x != 0 || direction_.y != 0; }
    // Moves the stick (each axis clamped to -1..1; a non-number counts as 0) and notifies on a change of
    // touch.
    void setDirection(Vector2 value);
    // Lets go of the stick: (0, 0) and, if it was held, a touch-off notice.
    void endDrag() { setDirection({0, 0}); }

    Token subscribeTouch(TouchFn fn);
    void unsubscribe(Token token);
    size_t subscriberCount() const { return subscribers_.size(); }

    void onEnable() override;
    void onDisable() override;

private:
    Vector2 direction_{0, 0};
    std::vector<std::pair<Token, TouchFn>> subscribers_;
    Token nextToken_ = 1;
};

} // namespace vh
