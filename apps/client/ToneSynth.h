#pragma once
// The sound device: opens the default one quietly (a machine without sound says so once, through the
// caller, and the client plays on in silence) and feeds it from the mixer of generated sounds and
// music (SoundBank.h). Every clip the game starts is heard as the sound of its family, or as a
// short tone of its own pitch when it has none.
#include "SoundBank.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace vh::client {

class ToneSynth {
public:
    ToneSynth() = default;
    ~ToneSynth();
    ToneSynth(const ToneSynth&) = delete;
    ToneSynth& operator=(const ToneSynth&) = delete;

    // Opens the default device without letting the sound libraries write to the terminal; false with
    // a one-line reason when there is none.
    bool open(std::string& error);
    bool isOpen() const { return device_ != 0; }
    void play(std::string_view clip, float volume);
    void play(Sound sound, float volume);
    // The chapter whose music plays (1..5), or none (0).
    void setMusic(int chapter);
    // Read by the device's own thread.
    std::atomic<float> volume{0.8f};
    std::atomic<bool> mute{false};

private:
    static void callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    std::mutex mutex_;
    Mixer mixer_{48000};
};

} // namespace vh::client
