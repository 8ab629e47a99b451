/*
 * Plays one-off clips on scene objects. Each public sound method fixes a name prefix and a clip
 * path and hands over to play, which gets the clip from getAudioClipByPath and schedules the sound
 * object's removal. The prefix is also the mark by which a running sound is recognised, so it must
 * differ between kinds.
 */
#include "effects/AudioUtil.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/StaticReset.h"

#include <algorithm>

namespace vh {

Dictionary<std::string, const AudioClip*> AudioUtil::commonAudioDic;
namespace {
// The engine whose clips fill the cache (its serial number).
uint64_t cacheEngine = 0;
} // namespace
VH_RESET_STATICS(AudioUtil::commonAudioDic, cacheEngine);

GameObject* AudioUtil::play(Transform* on, const char* prefix, int32_t id, const char* clipPath,
                            float lifetime) {
    if (!on) return nullptr;
    // Only the prefix is compared, not the id: a sound started with another id blocks this one
    // too.
    for (AudioSource* s : on->gameObject().getComponentsInChildren<AudioSource>())
        if (s->isActiveAndEnabled() && s->gameObject().name().starts_with(prefix)) return nullptr;
    GameObject* go = GameObject::create(prefix + std::to_string(id));
    go->transform().setPosition(on->position());
    go->transform().setParent(on);
    auto* source = go->addComponent<AudioSource>();
    source->clip = getAudioClipByPath(clipPath);
    source->play();
    // The lifetime, not the clip's length, decides when the object goes and stops blocking its
    // kind.
    Object::destroy(go, lifetime);
    return go;
}

// Capped at half a second: an activeTime of 2 gives 0.5, while 0.3 stays 0.3.
GameObject* AudioUtil::produceHitParticle(Transform* t, int32_t enemyId, float activeTime) {
    return play(t, "Enemy_BeHitted_", enemyId, "Audio/dragon/Dragon be hitted", std::min(activeTime, 0.5f));
}

GameObject* AudioUtil::sprintAudio(Transform* t, int32_t costId, float activeTime) {
    return play(t, "Sprint_Audio_", costId, "Audio/dragon/Crush", activeTime);
}

GameObject* AudioUtil::bSwordAudio(Transform* t, int32_t costId, float activeTime) {
    return play(t, "BSword_Audio_", costId, "Audio/dragon/Blood Sword", activeTime);
}

GameObject* AudioUtil::levelUpAudio(Transform* t, int32_t costId, float activeTime) {
    return play(t, "LevelUp_Audio_", costId, "Audio/dragon/Level up", activeTime);
}

GameObject* AudioUtil::clawAttackAudio(Transform* t, int32_t costId, float activeTime) {
    return play(t, "ClawAttack_Audio_", costId, "Audio/dragon/Claw Attack", std::min(activeTime, 0.5f));
}

const AudioClip* AudioUtil::getAudioClipByPath(const std::string& path) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    if (cacheEngine != engine->serial()) {
        commonAudioDic.clear();
        cacheEngine = engine->serial();
    }
    if (const AudioClip* const* cached = commonAudioDic.find(path)) return *cached;
    if (path.empty()) return nullptr;
    const AudioClip* clip = Resources::loadAudioClip(path);
    // A null result is cached as well, so a path that names nothing is not loaded again under this
    // engine.
    commonAudioDic.add(path, clip);
    return clip;
}

} // namespace vh
