#include "platform/AudioLog.h"

#include <algorithm>

namespace vh {

void AudioLog::record(AudioPlay play) {
    // Bounded like the debug log, so a long run that plays sounds every frame cannot exhaust memory.
    constexpr size_t kMaxPlays = 100000;
    if (plays_.size() >= kMaxPlays) plays_.erase(plays_.begin(), plays_.begin() + kMaxPlays / 2);
    plays_.push_back(std::move(play));
}

size_t AudioLog::count(std::string_view clip) const {
    return static_cast<size_t>(
        std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; }));
}

} // namespace vh
