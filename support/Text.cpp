/*
 * Handles UTF-8 text by code point. FirstCodePoint decodes one code point and reports its size,
 * ForEachCodePoint repeats that to the end of the text, and the case, blank, character, log and
 * UTF-16 functions are built on this walk. Invalid bytes do not stop the walk; ToUtf16 is the one
 * that refuses them. Split and ContainsIgnoringCase work on bytes instead.
 */
#include "support/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>

#include "support/Errors.h"

namespace Support {
namespace {

template <class Visit>
void ForEachCodePoint(std::string_view text, const Visit& visit) {
    // Ends because FirstCodePoint reports a size of at least 1, even for an invalid byte.
    while (!text.empty()) {
        const auto point = FirstCodePoint(text);
        visit(point);
        text.remove_prefix(point.size);
    }
}

// Maps code points one to one, so the length in bytes may change. An invalid byte comes out as an
// encoded U+FFFD, which is three bytes.
std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    ForEachCodePoint(text, [&](const CodePoint& point) {
        result += ToUtf8(static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(point.value))));
    });
    return result;
}

bool IsWhiteSpace(char32_t value) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(value));
    // Tab to carriage return and U+0085 have the category of control characters, so they are
    // tested by value. The three separator categories cover the rest, such as the no-break space.
    return (value >= U'\t' && value <= U'\r') || value == U'\x85' || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t value) {
    return value < U' ' || (value >= U'\x7F' && value <= U'\x9F');
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

bool IsBlank(std::string_view text) {
    bool blank = true;
    ForEachCodePoint(text, [&](const CodePoint& point) { blank = blank && IsWhiteSpace(point.value); });
    return blank;
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, utf8proc_tolower);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    const auto fold = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    // An empty word needs its own test, since the search would give an empty range for it, just as
    // for a word that is missing.
    return word.empty() || !std::ranges::search(text, word, {}, fold, fold).empty();
}

// The views point into `text`, so its bytes must outlive the result. For "e" followed by U+0301,
// the first view starts with 1 byte and then grows to 3, because no break lies between the two.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    utf8proc_int32_t previous = 0;
    // Carried from call to call, as some breaks depend on more than two neighbours, for instance
    // in a row of flag emoji.
    utf8proc_int32_t state = 0;
    const char* position = text.data();
    ForEachCodePoint(text, [&](const CodePoint& point) {
        const auto current = static_cast<utf8proc_int32_t>(point.value);
        if (characters.empty() || utf8proc_grapheme_break_stateful(previous, current, &state)) {
            characters.emplace_back(position, 0);
        }
        position += point.size;
        characters.back() = {characters.back().data(), position};
        previous = current;
    });
    return characters;
}

void AppendVisibly(std::string& line, std::string_view text) {
    const char* position = text.data();
    ForEachCodePoint(text, [&](const CodePoint& point) {
        if (IsControl(point.value) && point.value != U'\t') {
            // A line feed becomes a backslash and an "n"; an escape character, 0x1B, becomes the
            // four characters \x1B.
            line += point.value == U'\n' ? "\\n" : fmt::format("\\x{:02X}", static_cast<int>(point.value));
        } else {
            line.append(position, point.size);
        }
        position += point.size;
    });
}

CodePoint FirstCodePoint(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    if (bytes[0] < 0x80) {
        return {bytes[0], 1, true};
    }
    utf8proc_int32_t value = 0;
    const auto size = utf8proc_iterate(bytes, std::ssize(text), &value);
    return size > 0 ? CodePoint{static_cast<char32_t>(value), static_cast<std::size_t>(size), true}
                    : CodePoint{U'\uFFFD', 1, false};
}

std::string ToUtf8(char32_t codePoint) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    return {bytes.begin(), bytes.begin() + size};
}

std::string ToUtf16(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    // The low byte goes first, which makes the result little-endian.
    const auto append = [&](char32_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    };
    ForEachCodePoint(text, [&](const CodePoint& point) {
        if (!point.isValid) {
            throw FormatError("The text is not valid UTF-8.");
        }
        if (point.value < 0x10000) {
            append(point.value);
        } else {
            // For U+1F600 the difference is 0xF600. Its upper bits give 0x3D and so the unit
            // 0xD83D; the low ten bits are 0x200 and give 0xDE00. Subtracting 0x10000 does not
            // touch those ten bits, so the second line can skip it.
            append(0xD800 + ((point.value - 0x10000) >> 10));
            append(0xDC00 + (point.value & 0x3FF));
        }
    });
    return bytes;
}

}  // namespace Support
