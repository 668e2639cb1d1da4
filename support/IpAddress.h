#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Support {

/// An IPv4 or IPv6 address.
class IpAddress {
public:
    /// Takes an IPv6 text, or four dotted numbers. Leading zeros are decimal, never octal.
    static std::optional<IpAddress> TryParse(std::string_view text);
    /// The same, failing with a `FormatError`.
    static IpAddress Parse(std::string_view text);

    /// The normal form, which every other parser reads as the same address.
    const std::string& Text() const { return _text; }
    bool IsLoopback() const { return _text.starts_with("127.") || _text == "::1"; }

private:
    explicit IpAddress(std::string text) : _text(std::move(text)) {}

    std::string _text;
};

/// True for "localhost" and for loopback addresses in their normal form, with or without the brackets of a
/// URL.
bool IsLoopbackHost(std::string_view host);

}  // namespace Support
