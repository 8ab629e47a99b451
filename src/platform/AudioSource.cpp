#include "platform/AudioSource.h"

#include "platform/AudioLog.h"
#include "platform/Engine.h"

namespace vh {

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        // As the engine we mirror does: a disabled source cannot play, and nothing is heard.
        if (hasOwner())
            Debug::logWarning("cannot play a disabled audio source on \"" + gameObject().name() + "\"");
        return;
    }
    Engine& engine = gameObject().engine();
    startedAt_ = engine.time().elapsed;
    playing_ = clip != nullptr;
    engine.audio().record({startedAt_, engine.time().frames, clip ? clip->path : std::string(),
                           gameObject().name(), loop, volume});
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip || !isActiveAndEnabled()) return false;
    return loop || gameObject().engine().time().elapsed - startedAt_ < static_cast<double>(clip->length);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    playing_ = false;
}

} // namespace vh
