#pragma once

#include <string>
#include <vector>

#include "desktop/Sdl.h"

namespace Desktop {

/// The launcher's typeface at one size and weight. Lengths are pixels.
class Font {
public:
    Font(int size, bool bold);

    int Height() const { return TTF_FontHeight(_font.get()); }
    int Width(std::string_view text) const;

    /// The longest beginning, or ending, that fits.
    std::string_view Head(std::string_view text, int width) const;
    std::string_view Tail(std::string_view text, int width) const;

    /// Breaks the text at blanks and line feeds. If it needs more lines than it may have, it ends in an
    /// ellipsis.
    std::vector<std::string> Lines(std::string_view text, int width, int mostLines) const;

    /// White, to be tinted. Null for a text without width.
    SdlPtr<SDL_Surface> Stencil(const std::string& line) const;

private:
    /// SDL_ttf counts its users.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    Library _library;
    SdlPtr<TTF_Font> _font;
};

}  // namespace Desktop
