#pragma once

#include <chrono>

#include "desktop/Controllers.h"
#include "desktop/Window.h"

namespace Desktop {

/// Makes the mouse the pointer, and feeds the physical keyboard to the selected field.
class WindowInput {
public:
    /// While a script has the pointer, mouse and keyboard are ignored; the window can still be closed.
    WindowInput(Window& window, Engine::Object& viewer, Controllers& controllers, bool isScripted)
        : _window(window), _viewer(viewer), _controllers(controllers), _isScripted(isScripted) {}

    /// Waits at most so long for an event, and handles those that have come. It stops behind a press or a
    /// release, since the scene needs a frame to act on each.
    void HandleEvents(std::chrono::milliseconds patience) const;

private:
    void Handle(const SDL_Event& event) const;
    void Operate(const SDL_Event& event) const;
    void AimAt(int x, int y) const;
    void TurnWheel(float notches) const;
    void PressKey(const SDL_Keysym& key) const;

    Window& _window;
    Engine::Object& _viewer;
    Controllers& _controllers;
    bool _isScripted;
};

}  // namespace Desktop
