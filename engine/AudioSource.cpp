/*
 * Forwards playing and stopping to the platform; a stop without an earlier play never reaches it.
 */
#include "engine/AudioSource.h"

#include "engine/Application.h"

namespace Engine {

void AudioSource::Play() {
    _wasPlayed = true;
    App().platform.PlaySound(_sound);
}

void AudioSource::Stop() {
    if (std::exchange(_wasPlayed, false)) {
        App().platform.StopSound();
    }
}

}  // namespace Engine
