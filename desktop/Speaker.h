#pragma once

#include <cstdint>
#include <optional>

#include "engine/AudioSource.h"

namespace Desktop {

/// Plays sounds on the standard device, opened at first use. Without one it stays silent.
class Speaker {
public:
    void Play(const Engine::Sound& sound);
    void Stop() const;

private:
    /// 0 when opening failed. The window closes it when it shuts SDL down.
    std::optional<std::uint32_t> _device;
};

}  // namespace Desktop
