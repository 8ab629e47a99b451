/*
 * Playing and stopping switch the flag that isPlaying reports.
 */
#include "platform/AudioSource.h"

namespace vh {

void AudioSource::play() {
    playing_ = true;
}
void AudioSource::stop() {
    playing_ = false;
}

} // namespace vh
