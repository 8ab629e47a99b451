#pragma once
// Wall-clock time, injectable for tests (the contest's five-minute lock runs on it).
#include <chrono>
#include <optional>

namespace vh {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    TimePoint now() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now(); }
    // Freezes the clock at `t`; advance moves a frozen clock.
    void set(TimePoint t) { fixed_ = t; }
    void advance(std::chrono::milliseconds d) {
        if (!fixed_) fixed_ = std::chrono::system_clock::now();
        *fixed_ += d;
    }
    void release() { fixed_.reset(); }

private:
    std::optional<TimePoint> fixed_;
};

} // namespace vh
