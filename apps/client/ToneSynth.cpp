/*
 * Joins the Mixer to an SDL playback device. The game's calls change the mixer while SDL's audio
 * thread pulls blocks from it through callback, so play, setMusic and callback each take mutex_
 * before touching mixer_. Until open succeeds play drops its sounds, while the chapter given to
 * setMusic is remembered and starts with the device.
 */
#include "ToneSynth.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vh::client {

namespace {

// Standard error goes nowhere while it lives: the sound libraries under SDL (ALSA's among them)
// print their own complaints when a machine has no sound device, which the player need not read.
class QuietStderr {
public:
    QuietStderr() {
#if defined(__unix__)
        // Flushed first, so that text already buffered still reaches the real standard error.
        std::fflush(stderr);
        saved_ = dup(2);
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace

ToneSynth::~ToneSynth() {
    // Closed before mixer_ and mutex_ are destroyed, because the callback uses both.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool ToneSynth::open(std::string& error) {
    SDL_AudioSpec want{}, have{};
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        want.freq = mixer_.rate();
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &ToneSynth::callback;
        want.userdata = this;
        // The last 0 allows no change of format, so SDL converts if need be and the callback can
        // count on mono floats at the mixer's rate.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) {
            error = SDL_GetError();
            return false;
        }
    }
    // A device opens paused; this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void ToneSynth::play(std::string_view clip, float clipVolume) {
    if (!device_ || mute) return;
    std::lock_guard lock(mutex_);
    if (std::optional<Sound> s = soundOfClip(clip)) mixer_.play(*s, clipVolume);
    else mixer_.playTone(clip, clipVolume);
}

void ToneSynth::play(Sound sound, float soundVolume) {
    if (!device_ || mute) return;
    std::lock_guard lock(mutex_);
    mixer_.play(sound, soundVolume);
}

void ToneSynth::setMusic(int chapter) {
    std::lock_guard lock(mutex_);
    mixer_.setMusic(chapter);
}

void ToneSynth::callback(void* self, uint8_t* stream, int bytes) {
    auto& synth = *static_cast<ToneSynth*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    int samples = bytes / static_cast<int>(sizeof(float));
    std::lock_guard lock(synth.mutex_);
    // Muting sets the master volume to 0 but still mixes, so sounds and music move on silently.
    synth.mixer_.mix(out, samples, synth.mute ? 0.0f : std::clamp(synth.volume.load(), 0.0f, 1.0f));
}

} // namespace vh::client
