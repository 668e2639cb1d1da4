/*
 * Holds one sound, given at construction, with the flag that `Stop` consults.
 */
#pragma once

#include <vector>

#include "engine/Component.h"

namespace Engine {

/// One channel of samples from -1 to 1.
struct Sound {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;
};

class AudioSource : public Component {
public:
    struct Wiring {
        Sound sound;
    };

    explicit AudioSource(Wiring wiring) : _sound(std::move(wiring.sound)) {}

    void Play();
    void Stop();

private:
    Sound _sound;
    // Set by `Play` and cleared by `Stop`; a sound that ends by itself leaves it set.
    bool _wasPlayed = false;
};

}  // namespace Engine
