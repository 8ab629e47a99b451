#pragma once
// The game has no sound files: every clip the game starts is heard as a short generated tone whose
// pitch comes from the clip's name, so the same clip always sounds the same. Without a sound device
// the client plays on in silence.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vh::client {

// A pitch in 220..880 Hz on the twelve-tone scale, from the clip name.
float tonePitch(std::string_view clip);

class ToneSynth {
public:
    ToneSynth() = default;
    ~ToneSynth();
    ToneSynth(const ToneSynth&) = delete;
    ToneSynth& operator=(const ToneSynth&) = delete;

    // Opens the default device; false with the reason when there is none.
    bool open(std::string& error);
    bool isOpen() const { return device_ != 0; }
    void play(std::string_view clip, float volume);
    float volume = 0.8f;
    bool mute = false;

private:
    struct Voice {
        double phase = 0, step = 0;
        int remaining = 0, length = 0;
        float amplitude = 0;
    };
    static void callback(void* self, uint8_t* stream, int bytes);
    void mix(float* out, int samples);

    uint32_t device_ = 0;
    int rate_ = 48000;
    std::mutex mutex_;
    std::vector<Voice> voices_;
};

} // namespace vh::client
