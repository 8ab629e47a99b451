#pragma once
// Plays a sound clip attached to an object.
#include "platform/GameObject.h"

namespace vh {

struct AudioClip;

class AudioSource final : public Behaviour {
    VH_COMPONENT(AudioSource)
public:
    const AudioClip* clip = nullptr;
    bool loop = false;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

} // namespace vh
