/*
 * Brings IP addresses to one normal spelling, so that they can be compared as text, and decides
 * from it whether a host is this machine.
 */
#include "support/IpAddress.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <array>
#include <vector>

#include "support/Decimal.h"
#include "support/Errors.h"
#include "support/Text.h"

namespace Support {
namespace {

std::optional<std::string> NormalIpv4(std::string_view text) {
    const auto pieces = Split(text, ".");
    // The character check is needed because `TryReadDecimal` would also take signs and white
    // space, as in "+1".
    if (pieces.size() != 4 || text.find_first_not_of("0123456789.") != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<unsigned> numbers;
    for (const auto& piece : pieces) {
        // Reading as 8 bits refuses 256 and above, and "08" gives 8.
        const auto number = TryReadDecimal<std::uint8_t>(piece);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return fmt::format("{}", fmt::join(numbers, "."));
}

std::optional<std::string> NormalIpv6(const std::string& text) {
    in6_addr address{};
    // `c_str()` ends at the first NUL, so "::1" followed by a NUL and more text would otherwise
    // pass.
    if (text.find('\0') != std::string::npos || inet_pton(AF_INET6, text.c_str(), &address) != 1) {
        return std::nullopt;
    }
    std::array<char, INET6_ADDRSTRLEN> normal{};
    // Shortens "0:0:0:0:0:0:0:1" to "::1", the one IPv6 spelling that `IsLoopback` looks for.
    return inet_ntop(AF_INET6, &address, normal.data(), normal.size());
}

}  // namespace

std::optional<IpAddress> IpAddress::TryParse(std::string_view text) {
    auto normal = text.find(':') == std::string_view::npos ? NormalIpv4(text) : NormalIpv6(std::string(text));
    return normal ? std::optional(IpAddress(std::move(*normal))) : std::nullopt;
}

IpAddress IpAddress::Parse(std::string_view text) {
    auto address = TryParse(text);
    if (!address) {
        throw FormatError(fmt::format("'{}' is not an IP address.", text));
    }
    return std::move(*address);
}

bool IsLoopbackHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        // "[::1]" has 5 characters, so the 3 from position 1 remain: "::1".
        host = host.substr(1, host.size() - 2);
    }
    const auto address = IpAddress::TryParse(host);
    // A resolver takes a spelling such as "127.0.0.08" for a name, and may send it anywhere.
    return address ? address->IsLoopback() && address->Text() == host : ToLower(host) == "localhost";
}

}  // namespace Support
