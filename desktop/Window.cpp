#include "desktop/Window.h"

#include <fmt/format.h>

#include "desktop/Options.h"

namespace Desktop {

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a driver that shows nothing. The environment can still ask for
    // one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw UsageError(
            fmt::format("there is no display ({}); use --headless to run without a window", SDL_GetError()));
    }
}

Window::Window()
    : _window(Own(SDL_CreateWindow("ZOLT Launcher", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kStandardSize.x, kStandardSize.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
      _renderer(Own(SDL_CreateRenderer(_window.get(), -1, 0))),
      _painter(*_renderer) {
    SDL_SetWindowMinimumSize(_window.get(), kStandardSize.x / 2, kStandardSize.y / 2);
}

void Window::SetShown(bool shown) {
    _isShown = shown;
    shown ? SDL_ShowWindow(_window.get()) : SDL_HideWindow(_window.get());
    Invalidate();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::Redraw() {
    if (!_isShown) {
        return false;
    }
    auto picture = TakePicture(PixelSize());
    if (picture == _painted) {
        return false;
    }
    _painter.Paint(picture);
    SDL_RenderPresent(_renderer.get());
    _painted = std::move(picture);
    return true;
}

std::string Window::ClipboardText() {
    std::string text = Own(SDL_GetClipboardText()).get();
    // Copying a whole line takes its line end along.
    return text.erase(text.find_last_not_of("\r\n") + 1);
}

}  // namespace Desktop
