#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "support/Errors.h"

namespace Support {

/// The text without the white space around it and without a plus sign, neither of which `from_chars` takes.
std::string_view BareNumber(std::string_view text);

/// Reads a number with an optional sign and optional white space around it. Gives the error, if any.
template <class T>
std::errc ScanDecimal(std::string_view text, T& number) {
    if constexpr (std::integral<T> && sizeof(T) < sizeof(std::int64_t)) {
        // Read wide, so that a negative number is out of an unsigned range rather than malformed.
        std::int64_t wide = 0;
        const auto error = ScanDecimal(text, wide);
        number = static_cast<T>(wide);
        return std::in_range<T>(wide) || error != std::errc{} ? error : std::errc::result_out_of_range;
    } else {
        text = BareNumber(text);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return end == text.data() + text.size() ? error : std::errc::invalid_argument;
    }
}

template <class T>
std::optional<T> TryReadDecimal(std::string_view text) {
    T number{};
    return ScanDecimal(text, number) == std::errc{} ? std::optional(number) : std::nullopt;
}

/// Fails with a `FormatError` or an `OverflowError`; neither quotes the text.
template <class T>
T ReadDecimal(std::string_view text) {
    T number{};
    const auto error = ScanDecimal(text, number);
    if (error == std::errc::invalid_argument) {
        throw FormatError("The text is not a decimal number.");
    }
    if (error == std::errc::result_out_of_range) {
        throw OverflowError("The number is out of range.");
    }
    return number;
}

/// "true" or "false" in any case, with optional white space around it. Anything else is a `FormatError`.
bool ReadBoolean(std::string_view text);

}  // namespace Support
