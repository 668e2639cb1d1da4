#include "support/Decimal.h"

#include <charconv>
#include <limits>

namespace Support {

std::optional<std::int64_t> ScanDecimal(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // from_chars leaves the value alone when the digits do not fit.
    auto magnitude = std::numeric_limits<std::int64_t>::max();
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return negative ? -magnitude : magnitude;
}

}  // namespace Support
