/*
 * Computes each sound effect as samples once, then mixes the playing voices and a generated music
 * loop into blocks of mono audio. renderSound hands a formula of time to make, which samples it,
 * fades its end and levels it; the Mixer keeps the results and its voices point into them. In mix
 * the voices are added first, then sequence starts the notes that fall due, musicSample sums them
 * and softLimit bends the total. Nothing here locks, so threads that share a Mixer need a lock
 * around it.
 */
#include "SoundBank.h"

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

constexpr float kTau = 6.2831853f;

// A linear congruential generator, so the same seed gives the same noise. The top 24 bits fit a
// float exactly and are scaled to -1 up to just below 1.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// Attack then exponential fall, over the clip.
float envelope(float t, float attack, float fall) {
    // It is 0 at t = 0, so a sound starts without a jump, and the floor on attack prevents a
    // division by zero. After `fall` seconds the exponential is down to about 0.37.
    return std::min(1.0f, t / std::max(attack, 1e-4f)) * std::exp(-t / fall);
}

// A gentle one-pole low-pass.
struct LowPass {
    float y = 0;
    float step(float x, float k) {
        y += k * (x - y);
        return y;
    }
};

// Calls `sample` once for each sample in rising time, which the lambdas that carry a phase, noise
// or filter state from call to call rely on.
std::vector<float> make(int rate, float seconds, auto&& sample) {
    std::vector<float> out(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = sample(static_cast<float>(i) / static_cast<float>(rate));
    // Fade the last few milliseconds so no clip ends in a click; then peak at 0.7.
    size_t fade = std::min(out.size(), static_cast<size_t>(rate / 200));
    // At i = 0 this silences the very last sample; at 48000 Hz the ramp is 240 samples, or 5 ms.
    // The peak is measured afterwards, on the faded clip.
    for (size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    float peak = 1e-6f;
    for (float v : out)
        peak = std::max(peak, std::fabs(v));
    for (float& v : out)
        v *= 0.7f / peak;
    return out;
}

float midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// Chapter music: tempo, the scale, the key, the chords (scale degrees, one a bar) and the voices.
struct Tune {
    float bpm;
    std::array<int, 7> scale;
    int root; // midi note of the key
    std::array<int, 4> chords;
    int melodyKind, bassKind;
    float density; // share of steps with a melody note
    bool drums, pad;
};

const Tune& tune(int chapter) {
    static const Tune kTunes[] = {
        // Night Town: a slow minor waltz of bells over a plucked bass.
        {72, {0, 2, 3, 5, 7, 8, 10}, 57, {0, 5, 2, 6}, 1, 1, 0.22f, false, true},
        // Misty Woods: a dorian flute over soft pads.
        {84, {0, 2, 3, 5, 7, 9, 10}, 62, {0, 3, 0, 4}, 0, 1, 0.28f, false, true},
        // Sun Desert: a double-harmonic reed with a hand drum.
        {96, {0, 1, 4, 5, 7, 8, 11}, 60, {0, 0, 3, 4}, 2, 1, 0.3f, true, false},
        // Dragon Valley: a driving minor with drums and a reed bass.
        {112, {0, 2, 3, 5, 7, 8, 10}, 52, {0, 5, 6, 4}, 1, 2, 0.34f, true, false},
        // Void: whole tones, slow, mostly pads.
        {60, {0, 2, 4, 6, 8, 10, 12}, 55, {0, 2, 4, 1}, 0, 0, 0.14f, false, true},
    };
    // Chapters out of range take the nearest tune: 0 gives the first and 9 the fifth.
    return kTunes[std::clamp(chapter, 1, 5) - 1];
}

// The same chapter, bar and step give the same value, so the melody repeats each time the loop
// comes round.
uint32_t hashStep(int chapter, int bar, int step) {
    uint32_t h = static_cast<uint32_t>(chapter) * 2654435761u ^ static_cast<uint32_t>(bar) * 40503u ^
                 static_cast<uint32_t>(step) * 2246822519u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

} // namespace

const char* soundName(Sound s) {
    static const char* kNames[] = {"swing", "hit", "hurt", "shield", "heal", "level-up", "death", "pick-up", "button"};
    return kNames[static_cast<size_t>(s)];
}

std::optional<Sound> soundOfClip(std::string_view clip) {
    struct Entry {
        std::string_view clip;
        Sound sound;
    };
    static constexpr Entry kClips[] = {
        {"Audio/dragon/Level up", Sound::LevelUp},   {"Audio/dragon/Dragon be hitted", Sound::Hurt},
        {"Audio/dragon/Crush", Sound::Hit},          {"Audio/dragon/Blood Sword", Sound::Swing},
        {"Audio/dragon/Claw Attack", Sound::Swing},
    };
    for (const Entry& e : kClips)
        if (e.clip == clip) return e.sound;
    return std::nullopt;
}

float tonePitch(std::string_view clip) {
    // FNV-1a over the bytes, so a clip keeps its pitch from run to run. The remainder 0..24 counts
    // semitones above 220 Hz: 12 gives 440 and 24 gives 880.
    uint32_t h = 2166136261u;
    for (char c : clip) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    int semitone = static_cast<int>(h % 25);
    return 220.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
}

std::vector<float> renderSound(Sound sound, int rate) {
    Noise noise{static_cast<uint32_t>(sound) * 7919u + 1};
    LowPass lp, lp2;
    float phase = 0;
    auto fr = static_cast<float>(rate);
    switch (sound) {
    case Sound::Swing:
        // A whoosh: noise through a low-pass that opens and closes.
        return make(rate, 0.28f, [&](float t) {
            // sweep goes 0, 1, 0 with its top at 0.14 s. It drives both filters and the loudness,
            // so no separate envelope is needed.
            float sweep = std::sin(std::min(1.0f, t / 0.28f) * 3.14159f);
            float v = lp2.step(lp.step(noise.next(), 0.05f + 0.35f * sweep), 0.3f + 0.3f * sweep);
            return v * sweep;
        });
    case Sound::Hit:
        // A thump: a falling low sine and a click of noise.
        return make(rate, 0.18f, [&](float t) {
            // The pitch starts at 195 Hz and drops toward 55. Adding up the phase sample by sample
            // keeps the wave unbroken while the frequency changes.
            phase += kTau * (55 + 140 * std::exp(-t * 30)) / fr;
            return std::sin(phase) * envelope(t, 0.002f, 0.05f) + 0.5f * noise.next() * std::exp(-t * 120);
        });
    case Sound::Hurt:
        // A grunt: a rough falling buzz.
        return make(rate, 0.32f, [&](float t) {
            phase += kTau * (210 - 140 * t) / fr;
            float buzz = std::tanh(3 * std::sin(phase)) + 0.4f * std::sin(2.02f * phase);
            return lp.step(buzz, 0.25f) * envelope(t, 0.01f, 0.1f);
        });
    case Sound::Shield:
        // A ring of metal: inharmonic partials that fade slowly.
        return make(rate, 0.7f, [&](float t) {
            float v = std::sin(kTau * 820 * t) + 0.6f * std::sin(kTau * 1274 * t) + 0.4f * std::sin(kTau * 1931 * t) +
                      0.25f * std::sin(kTau * 2712 * t);
            return v * envelope(t, 0.001f, 0.18f);
        });
    case Sound::Heal:
        // A rising shimmer of high soft notes, trembling.
        return make(rate, 0.7f, [&](float t) {
            const float notes[4] = {84, 88, 91, 96};
            float v = 0;
            for (int i = 0; i < 4; ++i) {
                float start = 0.1f * static_cast<float>(i);
                if (t < start) continue;
                float local = t - start;
                float wobble = 1 + 0.006f * std::sin(kTau * 7 * local);
                v += std::sin(kTau * midi(notes[i]) * wobble * local) * envelope(local, 0.03f, 0.2f);
            }
            return v;
        });
    case Sound::LevelUp:
        // A little fanfare: a major arpeggio and a held chord, bright.
        return make(rate, 1.3f, [&](float t) {
            const float notes[4] = {60, 64, 67, 72};
            float v = 0;
            for (int i = 0; i < 4; ++i) {
                float start = 0.1f * static_cast<float>(i);
                if (t < start) continue;
                float local = t - start, f = midi(notes[i]);
                float tri = std::asin(std::sin(kTau * f * local)) * 0.6366f;
                v += (tri + 0.3f * std::sin(kTau * 2 * f * local)) * envelope(local, 0.01f, i == 3 ? 0.6f : 0.3f);
            }
            return v;
        });
    case Sound::Death:
        // A long falling moan with a shudder.
        return make(rate, 1.0f, [&](float t) {
            phase += kTau * (380 * std::exp(-t * 1.6f) + 60) / fr;
            return std::sin(phase) * (0.7f + 0.3f * std::sin(kTau * 9 * t)) * envelope(t, 0.02f, 0.4f);
        });
    case Sound::PickUp:
        // Two quick bright blips.
        return make(rate, 0.16f, [&](float t) {
            float f = t < 0.07f ? 1320 : 1980;
            float local = t < 0.07f ? t : t - 0.07f;
            return std::sin(kTau * f * t) * envelope(local, 0.002f, 0.03f);
        });
    case Sound::Button:
        // A short tick.
        return make(rate, 0.04f, [&](float t) { return std::sin(kTau * 2400 * t) * envelope(t, 0.0005f, 0.008f); });
    }
    return {};
}

float softLimit(float x) {
    // Unchanged below 0.5 in magnitude, then bent smoothly toward 1, which it never reaches.
    float a = std::fabs(x);
    if (a <= 0.5f) return x;
    float over = a - 0.5f;
    // tanh rounds to exactly 1 for large input, so the 0.98 is what holds the limit at 0.99. An
    // input of 1 comes out near 0.87.
    float bent = 0.5f + 0.5f * std::tanh(over / 0.5f) * 0.98f;
    return x < 0 ? -bent : bent;
}

Mixer::Mixer(int rate) : rate_(rate) {
    for (size_t i = 0; i < kSoundCount; ++i)
        bank_[i] = renderSound(static_cast<Sound>(i), rate);
}

void Mixer::play(Sound sound, float volume) {
    Voice v;
    v.samples = &bank_[static_cast<size_t>(sound)];
    // The clips peak at 0.7, so one voice at full volume reaches 0.35, under the 0.5 where
    // softLimit starts to bend.
    v.gain = 0.5f * std::clamp(volume, 0.0f, 1.0f);
    // A burst of sounds keeps the newest.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(std::move(v));
}

void Mixer::playTone(std::string_view clip, float volume) {
    Voice v;
    float step = kTau * tonePitch(clip) / static_cast<float>(rate_);
    size_t length = static_cast<size_t>(0.14f * static_cast<float>(rate_));
    v.own.resize(length);
    for (size_t i = 0; i < length; ++i) {
        // t is the share of the tone played, not seconds: the attack takes 1/40 of it, and 1 - t
        // brings the end down to nearly 0.
        float t = static_cast<float>(i) / static_cast<float>(length);
        v.own[i] = 0.5f * std::min(1.0f, t * 40) * (1 - t) * std::sin(step * static_cast<float>(i));
    }
    v.gain = std::clamp(volume, 0.0f, 1.0f);
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(std::move(v));
}

void Mixer::setMusic(int chapter) {
    // Asking again for the chapter that already plays leaves its loop running instead of
    // restarting it.
    if (chapter == music_) return;
    music_ = chapter;
    musicClock_ = 0;
    // No step number is negative, so the next call of sequence sees a new step and plays step 0.
    step_ = -1;
    notes_.clear();
}

// Called for every sample, but acts only when the clock enters a new step, a sixteenth of a bar.
// At 48000 Hz and 72 bpm a step is 10000 samples; four bars make the loop.
void Mixer::sequence() {
    const Tune& t = tune(music_);
    int stepLength = static_cast<int>(static_cast<float>(rate_) * 60.0f / t.bpm / 4);
    int step = static_cast<int>(musicClock_ / stepLength);
    if (step == step_) return;
    step_ = step;
    int bar = (step / 16) % 4, beat = step % 16;
    int chord = t.chords[static_cast<size_t>(bar)];
    // Degrees above 6 carry into the next octave: in chapter 1, degree 9 is 57 + 3 + 12 = 72. `d`
    // must not be negative.
    auto degree = [&](int d) {
        int octave = d / 7;
        return t.root + t.scale[static_cast<size_t>(d % 7)] + 12 * octave;
    };
    // A note of `seconds`, falling to a third in `fall` seconds.
    auto add = [&](float note, int kind, float gain, float seconds, float fall) {
        Note n;
        n.freq = midi(note), n.kind = kind, n.gain = gain;
        n.left = static_cast<int>(seconds * static_cast<float>(rate_));
        // Multiplied into the gain once a sample, this leaves exp(-1) of it after `fall` seconds.
        n.decay = std::exp(-1.0f / (fall * static_cast<float>(rate_)));
        // When 24 notes are sounding the new one is dropped, whereas a full voice list drops its
        // oldest.
        if (notes_.size() < 24) notes_.push_back(n);
    };
    if (beat == 0 || beat == 8) add(static_cast<float>(degree(chord) - 24), t.bassKind, 0.5f, 1.2f, 0.4f);
    // Pads hold the bar's chord through the bar.
    float barSeconds = 16 * 60.0f / t.bpm / 4;
    if (t.pad && beat == 0)
        for (int k : {0, 2, 4})
            add(static_cast<float>(degree(chord + k) - 12), 0, 0.16f, barSeconds, barSeconds);
    uint32_t h = hashStep(music_, bar, beat);
    // Odd steps never get a melody note, so density is a share of the eight even ones in a bar.
    if (static_cast<float>(h % 1000) / 1000.0f < t.density && beat % 2 == 0) {
        int d = chord + static_cast<int>((h >> 10) % 5);
        add(static_cast<float>(degree(d)), t.melodyKind, 0.32f, 0.6f, 0.2f);
    }
    if (t.drums) {
        if (beat % 8 == 0) add(40, 3, 0.6f, 0.25f, 0.08f);
        if (beat % 4 == 2) add(90, 4, 0.12f, 0.08f, 0.02f);
    }
}

float Mixer::musicSample() {
    float v = 0;
    auto fr = static_cast<float>(rate_);
    for (Note& n : notes_) {
        if (n.left <= 0) continue;
        n.phase += kTau * n.freq / fr;
        // Wrapping keeps the phase small and precise; as the overtones are whole multiples of it,
        // taking off a full turn leaves no jump.
        if (n.phase > kTau) n.phase -= kTau;
        float s = 0;
        switch (n.kind) {
        case 0: s = std::sin(n.phase); break;
        case 1: s = std::sin(n.phase) + 0.35f * std::sin(2 * n.phase) + 0.1f * std::sin(3 * n.phase); break;
        case 2: s = std::tanh(2.2f * std::sin(n.phase)); break;
        case 3: s = std::sin(n.phase); n.freq *= 0.9993f; break;
        default: noise_ = noise_ * 1664525u + 1013904223u; s = static_cast<float>(noise_ >> 8) / 8388608.0f - 1; break;
        }
        // A quick attack, then the note's own fall.
        v += s * n.gain;
        n.gain *= n.decay;
        --n.left;
    }
    std::erase_if(notes_, [](const Note& n) { return n.left <= 0; });
    return v;
}

void Mixer::mix(float* out, int samples, float master) {
    std::fill(out, out + samples, 0.0f);
    for (Voice& v : voices_) {
        // A tone is looked up in v.own each time, because a stored pointer to it would go stale
        // when voices move within their vector.
        const std::vector<float>& s = v.samples ? *v.samples : v.own;
        // The inner min keeps the subtraction from going below zero. A 6720-sample tone in blocks
        // of 1024 has 576 left for its seventh block.
        size_t n = std::min(static_cast<size_t>(samples), s.size() - std::min(s.size(), v.at));
        for (size_t i = 0; i < n; ++i)
            out[i] += v.gain * s[v.at + i];
        v.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) {
        const std::vector<float>& s = v.samples ? *v.samples : v.own;
        return v.at >= s.size();
    });
    // With the music volume at 0 the clock stands still too, and the loop later goes on from where
    // it stopped.
    if (music_ > 0 && musicVolume > 0)
        for (int i = 0; i < samples; ++i) {
            // Comes before musicSample so that a note sounds from the first sample of its step.
            sequence();
            out[i] += musicVolume * 0.5f * musicSample();
            ++musicClock_;
        }
    for (int i = 0; i < samples; ++i)
        out[i] = softLimit(out[i] * master);
}

} // namespace vh::client
