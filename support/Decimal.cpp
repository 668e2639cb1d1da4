/*
 * Prepares text for number parsing and reads booleans; the trimmed views point into the caller's
 * text, which must outlive them.
 */
#include "support/Decimal.h"

#include "support/Text.h"

namespace Support {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos
               ? ""
               : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace

std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // "+5" becomes "5", but "+-5" keeps its plus so that `from_chars` rejects it instead of
    // reading -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

bool ReadBoolean(std::string_view text) {
    const auto word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        throw FormatError("The text is neither true nor false.");
    }
    return word == "true";
}

}  // namespace Support
