#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "support/Errors.h"

namespace Support {

/// Reads digits with an optional sign and optional white space around them. A number too large for the
/// result comes back as the largest one of its sign.
std::optional<std::int64_t> ScanDecimal(std::string_view text);

template <class T>
concept SmallInteger = std::integral<T> && sizeof(T) < sizeof(std::int64_t);

template <SmallInteger T>
std::optional<T> TryReadDecimal(std::string_view text) {
    const auto number = ScanDecimal(text);
    return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

/// Fails with a `FormatError` or an `OverflowError`; neither quotes the text.
template <SmallInteger T>
T ReadDecimal(std::string_view text) {
    const auto number = ScanDecimal(text);
    if (!number) {
        throw FormatError("The text is not a decimal number.");
    }
    if (!std::in_range<T>(*number)) {
        throw OverflowError("The number is out of range.");
    }
    return static_cast<T>(*number);
}

}  // namespace Support
