#include "desktop/Speaker.h"

#include <SDL.h>

#include <filesystem>
#include <span>

namespace Desktop {
namespace {

SDL_AudioDeviceID OpenDevice() {
    // Asked for a card that is not there, ALSA would fill the log with complaints.
    if (std::error_code unknown; !std::filesystem::exists("/proc/asound/card0", unknown)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return 0;
    }
    SDL_AudioSpec format{};
    format.freq = Engine::Sound::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = 1024;
    const auto device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

void Speaker::Play(const Engine::Sound& sound) {
    if (!_device) {
        _device = OpenDevice();
    }
    if (*_device != 0) {
        SDL_QueueAudio(*_device, sound.samples.data(),
                       static_cast<Uint32>(std::span(sound.samples).size_bytes()));
    }
}

void Speaker::Stop() const {
    if (_device && *_device != 0) {
        SDL_ClearQueuedAudio(*_device);
    }
}

}  // namespace Desktop
