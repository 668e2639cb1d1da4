#pragma once

#include <map>
#include <tuple>

#include "desktop/Font.h"
#include "desktop/Picture.h"

namespace Desktop {

/// Paints pictures with one renderer, which must outlive it.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : _renderer(&renderer) {}

    void Paint(const Picture& picture);

private:
    using FontKey = std::pair<int, bool>;
    /// A disc's radius, a sprite at a size, or a line in a font.
    using StencilKey =
        std::variant<int, std::pair<const Engine::Sprite*, int>, std::pair<const Font*, std::string>>;

    void Paint(const Area& area, const Gradient& gradient);
    void Paint(const Area& area, const Shape& shape);
    void Paint(const Area& area, const Writing& writing);
    void PaintEdited(const Area& area, const Writing& writing, const Engine::Caret& caret, const Font& font);
    void PaintLine(const std::string& line, const Font& font, glm::ivec2 corner, const Engine::Color& color);

    void Fill(const SDL_Rect& rectangle, const Engine::Color& color);

    /// The stencil's texture in a colour, made on first use. Null when `make` gives nothing.
    template <class Make>
    SDL_Texture* Tinted(const StencilKey& key, const Engine::Color& color, const Make& make);

    SDL_Renderer* _renderer;
    std::map<FontKey, Font> _fonts;
    std::map<StencilKey, SdlPtr<SDL_Texture>> _stencils;
};

}  // namespace Desktop
