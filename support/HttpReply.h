#pragma once

#include <string>

#include "support/Errors.h"

namespace Support {

/// A request that could not be completed, or a reply that `EnsureSuccess` refused.
class HttpTransportError : public Error {
public:
    explicit HttpTransportError(const Message& message, int status = 0) : Error(message), _status(status) {}

    /// The refused reply's status; 0 when there was no reply.
    int Status() const { return _status; }

private:
    int _status;
};

/// A request that ran out of time. Deliberately not a transport error.
struct HttpTimeoutError : Error {
    using Error::Error;
};

struct HttpReply {
    bool IsSuccess() const { return status >= 200 && status <= 299; }

    /// Turns any other status into an `HttpTransportError` such as "404 (Not Found)".
    void EnsureSuccess() const;

    /// The standard reason phrase as one word, such as "NotFound"; the number when there is none.
    std::string StatusName() const;

    /// The server's reason phrase, or else the standard one.
    std::string Reason() const;

    /// Everything but the body, on one line.
    std::string Description() const;

    int status = 0;
    /// As received: "HTTP/1.1 200 OK".
    std::string statusLine;
    /// The header lines, joined by "; ".
    std::string headers;
    std::string body;
};

}  // namespace Support
