#pragma once

#include "desktop/Painter.h"

namespace Desktop {

/// Shows what the main camera sees.
class Window {
public:
    static constexpr glm::ivec2 kStandardSize{1280, 800};

    /// No display is a `UsageError`.
    Window();

    void SetShown(bool shown);

    /// In pixels, and in the units of the mouse: on a dense screen they differ.
    glm::ivec2 PixelSize() const;
    glm::ivec2 Size() const;

    /// Paints only if the view has changed, and tells whether it had.
    bool Redraw();
    /// The window's content was lost: the next `Redraw` paints in any case.
    void Invalidate() { _painted.clear(); }

    static std::string ClipboardText();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Renderer> _renderer;
    Painter _painter;
    Picture _painted;
    bool _isShown = true;
};

}  // namespace Desktop
