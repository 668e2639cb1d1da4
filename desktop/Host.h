#pragma once

#include "app/scene/Launcher.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/Options.h"
#include "desktop/WindowInput.h"

namespace Desktop {

/// The engine with the launcher's scene, in a window or without one. Destroying it quits the application.
class Host {
public:
    explicit Host(const Options& options);

    /// Runs frames until the user or a signal asks to quit.
    void Run();

    /// Waits at most so long for input, runs one frame and shows it. True when the view changed.
    bool RunFrame(std::chrono::milliseconds patience = {});

    bool HasDisplay() const { return _platform.HasDisplay(); }
    glm::ivec2 ViewSize() const { return _window ? _window->PixelSize() : Window::kStandardSize; }

    void Scan(const std::string& text) const;
    void SetControllersPresent(bool present) { _controllers.SetPresent(present); }

private:
    std::unique_ptr<Window> _window;
    DesktopPlatform _platform;
    Engine::Application _application;
    Quillmar::ZOLT::Scene::Launcher _launcher;
    Controllers _controllers;
    bool _isScripted;
};

}  // namespace Desktop
