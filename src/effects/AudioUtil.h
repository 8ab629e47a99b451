#pragma once
// Short sounds attached to a scene object, at most one of each kind per object at a time, with a
// cache of the loaded clips.
#include "platform/Dictionary.h"

#include <cstdint>
#include <string>

namespace vh {

class GameObject;
class Transform;
struct AudioClip;

class AudioUtil {
public:
    // Clips of the engine that filled it (see getAudioClipByPath).
    static Dictionary<std::string, const AudioClip*> commonAudioDic;

    static GameObject* produceHitParticle(Transform* beHittedTransform, int32_t enemyId, float activeTime);
    static GameObject* sprintAudio(Transform* costTransform, int32_t costId, float activeTime);
    static GameObject* bSwordAudio(Transform* costTransform, int32_t costId, float activeTime);
    static GameObject* levelUpAudio(Transform* costTransform, int32_t costId, float activeTime);
    static GameObject* clawAttackAudio(Transform* costTransform, int32_t costId, float activeTime);

    // The clip at `path`, loaded once per engine; none for an empty path or one that names nothing.
    // The clips belong to the engine's resources, so the cache starts over under another engine.
    static const AudioClip* getAudioClipByPath(const std::string& path);

private:
    // Plays `clipPath` on a new child named prefix + id, unless an active sound of that kind is
    // already on or below the object. Returns the sound object, or none.
    static GameObject* play(Transform* on, const char* prefix, int32_t id, const char* clipPath,
                            float lifetime);
};

} // namespace vh
