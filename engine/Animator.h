#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace Engine {

/// Plays one clip at a time: the opening clip whenever it is enabled, and others on their triggers.
class Animator : public Component {
public:
    struct Clip {
        double seconds;
        /// Poses the object for a progress from 0 to 1.
        std::function<void(float)> pose;
        std::function<void()> finished = {};
    };

    struct Wiring {
        Clip opening;
        std::map<std::string, Clip> triggers;
    };

    explicit Animator(Wiring wiring) : _clips(std::move(wiring)) {}

    /// Cuts short whatever is playing.
    void Trigger(const std::string& name) { Play(_clips.triggers.at(name)); }

private:
    void OnEnable() override { Play(_clips.opening); }
    void OnFrame() override;

    void Play(const Clip& clip);

    Wiring _clips;
    const Clip* _playing = nullptr;
    std::optional<double> _startTime;
};

}  // namespace Engine
