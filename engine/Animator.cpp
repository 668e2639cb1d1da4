#include "engine/Animator.h"

#include "engine/Application.h"

namespace Engine {

void Animator::Play(const Clip& clip) {
    _playing = &clip;
    _startTime.reset();
    clip.pose(0);
}

void Animator::OnFrame() {
    if (!_playing) {
        return;
    }
    _startTime = _startTime.value_or(App().Time());
    const double elapsed = App().Time() - *_startTime;
    if (elapsed < _playing->seconds) {
        _playing->pose(static_cast<float>(elapsed / _playing->seconds));
        return;
    }
    const auto& clip = *std::exchange(_playing, nullptr);
    clip.pose(1);
    if (clip.finished) {
        clip.finished();
    }
}

}  // namespace Engine
