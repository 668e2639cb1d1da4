#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Support {

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// True when the text is empty or all white space, in any script.
bool IsBlank(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Only ASCII letters are folded, so no language's rules take part.
bool ContainsIgnoringCase(std::string_view text, std::string_view word);

/// "True" or "False", as the log spells them.
constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// The text cut into what a person sees as characters: a letter keeps its accents.
std::vector<std::string_view> Characters(std::string_view text);

/// Spells out control characters other than the tab, so that a peer's text can neither forge an entry of a
/// log nor drive a terminal.
void AppendVisibly(std::string& line, std::string_view text);

struct CodePoint {
    char32_t value;
    std::size_t size;
    /// An invalid byte stands alone and reads as U+FFFD.
    bool isValid;
};

/// The code point that a non-empty text begins with.
CodePoint FirstCodePoint(std::string_view text);

std::string ToUtf8(char32_t codePoint);

/// Little-endian and without a byte-order mark. Invalid UTF-8 is a `FormatError`.
std::string ToUtf16(std::string_view text);

}  // namespace Support
