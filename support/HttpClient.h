#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/HttpReply.h"
#include "support/HttpUrl.h"
#include "support/Shared.h"

namespace Support {

struct HttpSettings {
    /// The certificates to trust; the system's when empty.
    std::filesystem::path caFile = {};
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
};

/// Makes one request after another, keeping its connection alive between them. It checks certificates and
/// host names and follows no redirect. Requests block, so they belong in `RunInBackground`; they fail with
/// an `HttpTransportError` or an `HttpTimeoutError`.
class HttpClient {
public:
    /// What each new client starts from.
    static inline ProcessWide<HttpSettings> Settings;

    HttpClient();
    ~HttpClient();

    /// Adds a header to every later request. A value that could break out of its line is an `ArgumentError`.
    void AddHeader(std::string_view name, std::string_view value);

    HttpReply Get(const HttpUrl& url);
    HttpReply Post(const HttpUrl& url, std::string_view utf8Body, std::string_view mediaType);

private:
    struct Handles;

    HttpReply Send(const HttpUrl& url, const std::vector<std::string>& headers);

    std::unique_ptr<Handles> _curl;
    std::vector<std::string> _headers;
};

}  // namespace Support
