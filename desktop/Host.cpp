#include "desktop/Host.h"

#include "desktop/QuitRequest.h"
#include "engine/Log.h"

namespace Desktop {
namespace {

// While nothing moves, frames are only needed to notice an end message, a signal or a change of network.
constexpr std::chrono::milliseconds kMovingFrame{12};
constexpr std::chrono::milliseconds kIdleFrame{100};

}  // namespace

Host::Host(const Options& options)
    : _window(options.headless ? nullptr : std::make_unique<Window>()),
      _platform(_window.get(), options.wifiName),
      _application(_platform, options.dataFolder),
      _launcher(Quillmar::ZOLT::Scene::BuildLauncher(
          {.headset = options.headset, .stunHost = options.stunHost, .readQrCode = Window::ClipboardText})),
      _isScripted(!options.script.empty()) {
    _application.RunFrame();
}

void Host::Run() {
    // An animation's first frame may not move anything yet, so the pace only drops after a few still ones.
    constexpr int kStillFramesBeforeIdle = 3;
    int stillFrames = 0;
    while (!QuitRequest::WasMade()) {
        const bool changed = RunFrame(stillFrames < kStillFramesBeforeIdle ? kMovingFrame : kIdleFrame);
        stillFrames = changed ? 0 : std::min(stillFrames + 1, kStillFramesBeforeIdle);
    }
}

bool Host::RunFrame(std::chrono::milliseconds patience) {
    if (_window) {
        WindowInput(*_window, _launcher.viewer, _controllers, _isScripted).HandleEvents(patience);
    } else {
        _platform.Pause(patience);
    }
    _application.RunFrame();
    return _window && _window->Redraw();
}

void Host::Scan(const std::string& text) const {
    Engine::Log::Guard([&] { _launcher.scan(text); });
}

}  // namespace Desktop
