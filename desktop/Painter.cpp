/*
 * Draws a picture's items in order, each within its own clip, so later items cover earlier ones.
 * Rounded corners, sprites and lines of text come from white textures that are made once, cached
 * and tinted anew for each use; the rest is filled rectangles. Fonts are cached as well, and the
 * keys of text textures hold their addresses, which ties the two caches together.
 */
#include "desktop/Painter.h"

#include <algorithm>
#include <glm/common.hpp>

#include "desktop/Stencils.h"

namespace Desktop {
namespace {

using Engine::Color;

constexpr Color kSelectedText{0.3F, 0.53F, 0.94F, 0.5F};

// Resizing and typing keep asking for new ones.
constexpr std::size_t kMostFonts = 48;
constexpr std::size_t kMostStencils = 1024;

// Values outside 0 to 1 are clamped before rounding, so 0.2 becomes 51 and 1.5 becomes 255.
SDL_Color ToBytes(const Color& color) {
    const glm::vec<4, Uint8> bytes(glm::round(glm::clamp(color, 0.0F, 1.0F) * 255.0F));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_Rect ToRectangle(const Area& area) {
    return {area.x, area.y, area.width, area.height};
}

}  // namespace

// Colours share one texture, so the tint is set on each call and holds until the next call with
// the same key; copy the texture before then. When `make` gives nothing, the entry stays empty and
// is tried again next time.
template <class Make>
SDL_Texture* Painter::Tinted(const StencilKey& key, const Color& color, const Make& make) {
    auto& texture = _stencils[key];
    if (!texture) {
        const auto surface = make();
        if (!surface) {
            return nullptr;
        }
        texture = Own(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    }
    const auto bytes = ToBytes(color);
    SDL_SetTextureColorMod(texture.get(), bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture.get(), bytes.a);
    return texture.get();
}

void Painter::Paint(const Picture& picture) {
    // Both caches go together, because a later font could get the address of a destroyed one and
    // find its textures. This happens between pictures, when no font is in use, so a single
    // picture may exceed the limits.
    if (_fonts.size() > kMostFonts || _stencils.size() > kMostStencils) {
        _stencils.clear();
        _fonts.clear();
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (const auto& item : picture) {
        const auto clip = ToRectangle(item.clip);
        SDL_RenderSetClipRect(_renderer, &clip);
        std::visit([&](const auto& content) { Paint(item.area, content); }, item.content);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Painter::Paint(const Area& area, const Gradient& gradient) {
    for (int row = 0; row < area.height; ++row) {
        // The last row stops one step short of the bottom colour: four rows have shares of 0,
        // 0.25, 0.5 and 0.75.
        const float share = static_cast<float>(row) / static_cast<float>(area.height);
        Fill({area.x, area.y + row, area.width, 1}, glm::mix(gradient.top, gradient.bottom, share));
    }
}

void Painter::Paint(const Area& area, const Shape& shape) {
    const auto [x, y, width, height] = area;
    const int side = std::min(width, height);
    if (const auto* sprite = shape.sprite) {
        // A sprite keeps its proportions in a square at the upper left: an area of 40 by 20 shows
        // it at 20 by 20.
        const SDL_Rect square{x, y, side, side};
        auto* texture =
            Tinted(std::pair(sprite, side), shape.color, [&] { return SpriteStencil(*sprite, side); });
        SDL_RenderCopy(_renderer, texture, nullptr, &square);
        return;
    }

    // Capped at half the shorter side, so a radius of 30 on 100 by 40 becomes 20 and the ends are
    // half circles. The middle band then has no height, which `Fill` skips.
    const int radius = std::min(shape.cornerRadius, side / 2);
    Fill({x, y + radius, width, height - 2 * radius}, shape.color);
    if (radius <= 0) {
        return;
    }
    auto* disc = Tinted(radius, shape.color, [&] { return DiscStencil(radius); });
    // The band, the two strips and the four quarter discs do not overlap, so a translucent colour
    // is blended once everywhere.
    for (const int lower : {0, 1}) {
        const int top = y + lower * (height - radius);
        Fill({x + radius, top, width - 2 * radius, radius}, shape.color);
        for (const int right : {0, 1}) {
            const SDL_Rect quarter{right * radius, lower * radius, radius, radius};
            const SDL_Rect corner{x + right * (width - radius), top, radius, radius};
            SDL_RenderCopy(_renderer, disc, &quarter, &corner);
        }
    }
}

void Painter::Paint(const Area& area, const Writing& writing) {
    // Entries of a `std::map` stay in place when others are added, so the font's address can serve
    // in stencil keys.
    const auto& font =
        _fonts.try_emplace({writing.size, writing.bold}, writing.size, writing.bold).first->second;
    if (writing.caret) {
        PaintEdited(area, writing, *writing.caret, font);
        return;
    }
    // Lines are 1.4 sizes apart: size 20 gives 28, and an area 100 high takes three. The size must
    // be at least 1, or the division below would be by zero.
    const int pitch = writing.size * 7 / 5;
    const auto lines = font.Lines(writing.text, area.width, writing.wraps ? area.height / pitch : 1);
    // Centres the block of lines: two lines with a font height of 24 and a pitch of 28 start 24
    // below the top of an area 100 high.
    int y = area.y + (area.height - font.Height() - (static_cast<int>(lines.size()) - 1) * pitch) / 2;
    for (const auto& line : lines) {
        const int indent =
            writing.alignment == Engine::Alignment::Center ? (area.width - font.Width(line)) / 2 : 0;
        PaintLine(line, font, {area.x + indent, y}, writing.color);
        y += pitch;
    }
}

/// One line, scrolled so that the caret is in view.
void Painter::PaintEdited(const Area& area, const Writing& writing, const Engine::Caret& caret,
                          const Font& font) {
    const std::string_view text = writing.text;
    const int caretWidth = std::max(writing.size / 10, 1);
    // The byte offset of the first character shown: as much text before the caret as fits beside
    // it. It is 0 while all of that fits.
    const auto first =
        caret.position - font.Tail(text.substr(0, caret.position), area.width - caretWidth).size();
    const auto shown = font.Head(text.substr(first), area.width);
    // Offsets scrolled out on the left land on the left edge, and those beyond the shown text on
    // its end. With `first` at 5, offset 8 lies behind three bytes and offset 2 at the edge.
    const auto xOf = [&](std::size_t offset) {
        return area.x + font.Width(shown.substr(0, std::max(offset, first) - first));
    };

    const int y = area.y + (area.height - font.Height()) / 2;
    const int caretX = xOf(caret.position);
    const int anchorX = xOf(caret.anchor);
    // Painted before the text so that it lies beneath. With caret and anchor in one place it has
    // no width and is skipped.
    Fill({std::min(caretX, anchorX), y, std::abs(caretX - anchorX), font.Height()}, kSelectedText);
    PaintLine(std::string(shown), font, {area.x, y}, writing.color);
    Fill({caretX, y, caretWidth, font.Height()}, writing.color);
}

void Painter::PaintLine(const std::string& line, const Font& font, glm::ivec2 corner, const Color& color) {
    if (auto* texture = Tinted(std::pair(&font, line), color, [&] { return font.Stencil(line); })) {
        SDL_Rect place{corner.x, corner.y, 0, 0};
        SDL_QueryTexture(texture, nullptr, nullptr, &place.w, &place.h);
        SDL_RenderCopy(_renderer, texture, nullptr, &place);
    }
}

void Painter::Fill(const SDL_Rect& rectangle, const Color& color) {
    const auto bytes = ToBytes(color);
    if (bytes.a > 0 && !SDL_RectEmpty(&rectangle)) {
        // Opaque colours need no blending and simply replace what is there.
        SDL_SetRenderDrawBlendMode(_renderer, bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, bytes.r, bytes.g, bytes.b, bytes.a);
        SDL_RenderFillRect(_renderer, &rectangle);
    }
}

}  // namespace Desktop
