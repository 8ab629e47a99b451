#pragma once
// Plays a sound clip from an object. A play is heard for the clip's length (forever when looping),
// measured in engine time, and only while the source is enabled on an active object; disabling it
// stops it. Every play goes into the engine's audio log. With playOnAwake the clip starts whenever
// the source becomes enabled.
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace vh {

class AudioSource final : public Behaviour {
    VH_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // A copy has the settings, not the playing sound.
    AudioSource(const AudioSource& other)
        : Behaviour(other), clip(other.clip), loop(other.loop), volume(other.volume),
          playOnAwake(other.playOnAwake) {}

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = true;

    // Starts the clip from its beginning (again, if it was playing). Without a clip it is silent but
    // still logged, so a missing sound shows up. A disabled source does not play (a warning says so).
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
    double startedAt_ = 0;
};

} // namespace vh
