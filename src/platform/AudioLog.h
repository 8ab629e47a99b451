#pragma once
// The engine's record of every sound started, in order, so tests and the console can tell what was
// heard. Headless there is no mixer: this log is the audible output.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

struct AudioPlay {
    double time = 0; // engine time at the start, seconds
    int64_t frame = 0;
    std::string clip;   // resource path of the clip; empty when the source had none (silence)
    std::string object; // name of the object the source sits on
    bool loop = false;
    float volume = 1;
};

class AudioLog {
public:
    void record(AudioPlay play);
    const std::vector<AudioPlay>& plays() const { return plays_; }
    // Plays of one clip path.
    size_t count(std::string_view clip) const;
    void clear() { plays_.clear(); }

private:
    std::vector<AudioPlay> plays_;
};

} // namespace vh
