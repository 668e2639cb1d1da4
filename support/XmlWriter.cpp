/*
 * Turns an XmlElement into a complete document in memory, then copies it to a stream or into an
 * array. AppendEscaped copies runs of plain bytes in one go and leaves the other bytes to
 * AppendCharacter, which escapes, checks or refuses them. Because the document is finished before
 * output starts, a forbidden character leaves the target untouched.
 */
#include "support/XmlWriter.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

#include "support/Errors.h"
#include "support/Text.h"

namespace Support {
namespace {

// Holds two spellings, because a parser turns a raw tab or line break in an attribute into a
// space, while in content it can stay as it is.
struct Escape {
    char character;
    std::string_view inContent;
    std::string_view inAttribute;
};

// Peers compare these bytes, so the spellings are fixed.
constexpr std::array<Escape, 7> kEscapes{{
    {'\r', "\n", "&#xD;"},
    {'\n', "\n", "&#xA;"},
    {'\t', "\t", "&#x9;"},
    {'&', "&amp;", "&amp;"},
    {'<', "&lt;", "&lt;"},
    {'>', "&gt;", "&gt;"},
    {'"', "\"", "&quot;"},
}};

// The bytes that can be copied without a second look.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    // Marks 0x20 to 0x7F. Bytes from 0x80 on stay false, so multi-byte characters are decoded and
    // checked.
    std::fill(plain.begin() + ' ', plain.begin() + 0x80, true);
    for (const auto& escape : kEscapes) {
        plain[static_cast<unsigned char>(escape.character)] = false;
    }
    return plain;
}();

enum class Place { Content, Attribute };

/// Appends the character that `text` begins with, and gives the number of bytes that it took up.
std::size_t AppendCharacter(std::string& document, std::string_view text, Place place) {
    if (const auto* escape = std::ranges::find(kEscapes, text[0], &Escape::character);
        escape != kEscapes.end()) {
        document += place == Place::Content ? escape->inContent : escape->inAttribute;
        // In content a "\r\n" counts as one line break: "a\r\nb" becomes "a\nb". In an attribute
        // both characters are kept, as "&#xD;&#xA;".
        return place == Place::Content && text.starts_with("\r\n") ? 2 : 1;
    }
    const auto point = FirstCodePoint(text);
    // Tab, line feed and carriage return were found in the table above, so the control characters
    // that get here are forbidden ones.
    if (!point.isValid || point.value < U' ' || point.value == 0xFFFE || point.value == 0xFFFF) {
        throw ArgumentError("The text holds a character that XML does not allow.");
    }
    document += text.substr(0, point.size);
    return point.size;
}

void AppendEscaped(std::string& document, std::string_view text, Place place) {
    while (!text.empty()) {
        const std::string_view plain(
            text.begin(),
            std::find_if_not(text.begin(), text.end(), [](unsigned char byte) { return kPlain[byte]; }));
        document += plain;
        text.remove_prefix(plain.size());
        // The byte here is one that is not plain. AppendCharacter takes at least one byte or
        // throws, so the loop moves on.
        if (!text.empty()) {
            text.remove_prefix(AppendCharacter(document, text, place));
        }
    }
}

std::string Document(const XmlElement& element) {
    std::string document;
    document.reserve(element.Content.size() + 256);
    document.append(R"(<?xml version="1.0" encoding="utf-8"?><)").append(element.Name);
    for (const auto& attribute : element.Attributes) {
        document.append(" ").append(attribute.Name).append("=\"");
        AppendEscaped(document, attribute.Value, Place::Attribute);
        document += '"';
    }
    if (element.Content.empty()) {
        document += " />";
    } else {
        document += '>';
        AppendEscaped(document, element.Content, Place::Content);
        document.append("</").append(element.Name).append(">");
    }
    return document;
}

}  // namespace

void WriteElement(const XmlElement& element, std::ostream& stream) {
    const auto document = Document(element);
    // Flushing inside the condition also catches a failure that shows only when buffered bytes are
    // written out.
    if (!stream.write(document.data(), std::ssize(document)).flush()) {
        throw IoError("The stream did not take the document.");
    }
}

int WriteElementAsBytes(const XmlElement& element, std::span<char> output, int offset) {
    // An offset equal to the size passes this check but leaves no room, so the call then ends in
    // an IoError. cmp_greater compares the signed and the unsigned number by value.
    if (offset < 0 || std::cmp_greater(offset, output.size())) {
        throw ArgumentError("The offset lies outside the array.");
    }
    const auto room = output.subspan(static_cast<std::size_t>(offset));
    const auto document = Document(element);
    // Checked before the copy, so an array that is too small is left unchanged.
    if (document.size() > room.size()) {
        throw IoError("The array has no room for the document.");
    }
    std::ranges::copy(document, room.begin());
    return static_cast<int>(document.size());
}

}  // namespace Support
