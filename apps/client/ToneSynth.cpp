/*
 * Turns clip names into short sine tones: play works out a voice's pitch, length and loudness and
 * queues it, and SDL's audio thread pulls samples through callback into mix, which sums the voices
 * and drops the finished ones. Both threads touch the voice list, so it is guarded by mutex_.
 * Until open has succeeded, play does nothing.
 */
#include "ToneSynth.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vh::client {

namespace {
constexpr float kSeconds = 0.14f;
constexpr size_t kMaxVoices = 16;
} // namespace

float tonePitch(std::string_view clip) {
    // FNV-1a with wrapping 32-bit arithmetic gives a name the same pitch on every run, which
    // std::hash does not promise.
    uint32_t h = 2166136261u;
    for (char c : clip) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    // 0 to 24 semitones above 220 Hz: 12 gives 440, 24 gives 880.
    int semitone = static_cast<int>(h % 25);
    return 220.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
}

ToneSynth::~ToneSynth() {
    // Closing the device ends the callbacks before the mutex and voices they use are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool ToneSynth::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &ToneSynth::callback;
    want.userdata = this;
    // Only the frequency may differ from the request; SDL converts the rest, so mix can count on
    // mono floats. The rate obtained is stored before playback starts, because play derives step
    // and length from it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        error = SDL_GetError();
        return false;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void ToneSynth::play(std::string_view clip, float clipVolume) {
    if (!device_ || mute) return;
    Voice v;
    v.step = 2 * M_PI * tonePitch(clip) / rate_;
    v.length = v.remaining = static_cast<int>(kSeconds * static_cast<float>(rate_));
    v.amplitude = 0.25f * std::clamp(volume, 0.0f, 1.0f) * std::clamp(clipVolume, 0.0f, 1.0f);
    std::lock_guard lock(mutex_);
    // A burst of hits keeps the newest tones.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(v);
}

void ToneSynth::callback(void* self, uint8_t* stream, int bytes) {
    static_cast<ToneSynth*>(self)->mix(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float)));
}

void ToneSynth::mix(float* out, int samples) {
    // The voices are added to the buffer, so it has to start as silence.
    std::memset(out, 0, static_cast<size_t>(samples) * sizeof(float));
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        int n = std::min(samples, v.remaining);
        for (int i = 0; i < n; ++i) {
            // A quick attack and a linear fade, so tones do not click.
            float t = static_cast<float>(v.length - v.remaining + i) / static_cast<float>(v.length);
            // The attack takes a fortieth of the tone, 3.5 ms of 140.
            float env = std::min(1.0f, t * 40) * (1 - t);
            out[i] += v.amplitude * env * static_cast<float>(std::sin(v.phase));
            v.phase += v.step;
        }
        v.remaining -= n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.remaining <= 0; });
}

} // namespace vh::client
