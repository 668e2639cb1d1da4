/*
 * Measures, cuts and renders UTF-8 text through SDL_ttf. Both cutting methods search for the
 * character at which the measured width crosses the limit, and the line breaker builds on the one
 * that keeps the beginning. The cuts are views into the caller's text and live no longer than it
 * does; broken lines are strings of their own.
 */
#include "desktop/Font.h"

#include <algorithm>

#include "support/Text.h"

namespace Desktop {
namespace {

constexpr std::string_view kEllipsis = "…";

// More bytes than any line shows, so that a huge text costs no more than a long one.
constexpr std::size_t kLongestLine = 1024;

}  // namespace

Font::Font(int size, bool bold) : _font(Own(TTF_OpenFont(bold ? ZOLT_BOLD_FONT : ZOLT_REGULAR_FONT, size))) {
    TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

int Font::Width(std::string_view text) const {
    int width = 0;
    TTF_SizeUTF8(_font.get(), std::string(text).c_str(), &width, nullptr);
    return width;
}

std::string_view Font::Head(std::string_view text, int width) const {
    text = text.substr(0, kLongestLine);
    if (Width(text) <= width) {
        return text;
    }
    // The binary search relies on the width not shrinking as characters are added.
    const auto characters = Support::Characters(text);
    const auto cut = std::ranges::partition_point(characters, [&](std::string_view character) {
        return Width({text.begin(), character.end()}) <= width;
    });
    return {text.begin(), cut == characters.end() ? text.end() : cut->begin()};
}

std::string_view Font::Tail(std::string_view text, int width) const {
    text.remove_prefix(text.size() - std::min(text.size(), kLongestLine));
    const auto characters = Support::Characters(text);
    const auto cut = std::ranges::partition_point(characters, [&](std::string_view character) {
        return Width({character.begin(), text.end()}) > width;
    });
    return {cut == characters.end() ? text.end() : cut->begin(), text.end()};
}

std::vector<std::string> Font::Lines(std::string_view text, int width, int mostLines) const {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto paragraph = text.substr(0, text.find('\n'));
        auto line = Head(paragraph, width);
        // On the last permitted line, anything left of the whole text, not just of this paragraph,
        // calls for the ellipsis. This also ends the loop when not even one character fits the
        // width.
        if (line.size() < text.size() && std::ssize(lines) + 1 >= mostLines) {
            lines.emplace_back(Head(paragraph, width - Width(kEllipsis))).append(kEllipsis);
            break;
        }
        // The search includes the blank just behind the line: if "one two" fits from "one two
        // six", the blank at 7 keeps both words. Without a blank, the word is split where the
        // width ends.
        if (line.size() < paragraph.size()) {
            line = line.substr(0, paragraph.rfind(' ', line.size()));
        }
        lines.emplace_back(line);
        text.remove_prefix(line.size());
        if (text.starts_with(' ') || text.starts_with('\n')) {
            text.remove_prefix(1);
        }
    }
    return lines;
}

SdlPtr<SDL_Surface> Font::Stencil(const std::string& line) const {
    return SdlPtr<SDL_Surface>(TTF_RenderUTF8_Blended(_font.get(), line.c_str(), {255, 255, 255, 255}));
}

}  // namespace Desktop
