#pragma once
// What the player should hear that the game plays no clip for, read off the world once a frame: a
// fighter starting a swing or a cast, a blow landing (a new hit marker on a fighter: "hit" on an
// enemy, "hurt" on the hero), a death, the hero's shield going up, a heal, a drop picked up beside
// the hero, a button taken.
#include "SoundBank.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vh {
class Engine;
class Transform;
} // namespace vh

namespace vh::client {

struct Cue {
    Sound sound;
    float volume;
};

class SoundCues {
public:
    // The frame's cues; the first scan of a scene only learns what is there.
    std::vector<Cue> scan(Engine& engine, const Transform* hero);

private:
    struct Watch {
        int act = -1;
        size_t markers = 0;
        bool active = false;
        bool drop = false;
        float x = 0, z = 0;
        bool seen = true;
    };
    std::unordered_map<uint64_t, Watch> watched_;
    const void* selected_ = nullptr;
    bool primed_ = false;
};

} // namespace vh::client
