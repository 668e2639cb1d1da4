#pragma once

#include <string>

namespace Support {

/// An absolute URL that a secret may be sent to: HTTPS, or plain HTTP that stays on this machine.
class HttpUrl {
public:
    /// Any other text is a `FormatError`.
    explicit HttpUrl(const std::string& text);

    const std::string& Text() const { return _text; }
    bool IsLoopback() const { return _isLoopback; }

private:
    std::string _text;
    bool _isLoopback = false;
};

}  // namespace Support
