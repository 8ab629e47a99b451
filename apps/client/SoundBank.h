#pragma once
// The game has no sound files: every sound is generated here. Each family of clip (a swing, a hit,
// being hurt, a shield, a heal, a level-up, a death, a pick-up, a button) has a sound of its own,
// made once; each chapter has a music loop, played by a small sequencer as it goes. The mixer adds
// the voices and the music and passes the sum through a soft limiter, so any number of voices
// never clips. No sound device here (ToneSynth opens one).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vh::client {

enum class Sound { Swing, Hit, Hurt, Shield, Heal, LevelUp, Death, PickUp, Button };
constexpr size_t kSoundCount = 9;
const char* soundName(Sound sound);

// The family of a clip the game plays, by its resource path ("Audio/dragon/Level up"); none for a
// clip of no known family (it is heard as a short tone of its own pitch).
std::optional<Sound> soundOfClip(std::string_view clip);
// A pitch in 220..880 Hz on the twelve-tone scale, from the clip name.
float tonePitch(std::string_view clip);

// The samples of one sound, mono, at `rate`, peak about 0.7.
std::vector<float> renderSound(Sound sound, int rate);

// Smooth, odd, below 1 in magnitude for every input; close to the identity below 0.5.
float softLimit(float x);

class Mixer {
public:
    static constexpr size_t kMaxVoices = 32;

    explicit Mixer(int rate = 48000);
    int rate() const { return rate_; }

    void play(Sound sound, float volume);
    // A short tone of the clip's own pitch.
    void playTone(std::string_view clip, float volume);
    // The chapter's loop (1..5), or none (0).
    void setMusic(int chapter);
    int music() const { return music_; }
    float musicVolume = 0.35f;

    // Adds `samples` mono samples into `out` (which it first clears).
    void mix(float* out, int samples, float masterVolume);
    size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::vector<float> own; // a tone's samples
        size_t at = 0;
        float gain = 1;
    };
    struct Note {
        float freq = 0, phase = 0, gain = 0, decay = 0;
        int kind = 0; // 0 soft sine, 1 pluck, 2 reed, 3 drum, 4 hat (noise)
        int left = 0;
    };
    void sequence();
    float musicSample();

    int rate_;
    std::array<std::vector<float>, kSoundCount> bank_;
    std::vector<Voice> voices_;
    int music_ = 0;
    int64_t musicClock_ = 0; // samples since the loop began
    int step_ = -1;
    std::vector<Note> notes_;
    uint32_t noise_ = 12345;
};

} // namespace vh::client
