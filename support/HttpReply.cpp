/*
 * Describes a received reply and turns an unsuccessful one into an exception. The server's own
 * phrase is cut from the status line; where it sent none, as in HTTP/2, a table of standard
 * phrases steps in.
 */
#include "support/HttpReply.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Support {
namespace {

struct Phrase {
    int status;
    std::string_view text;
};

constexpr auto kPhrases = std::to_array<Phrase>({
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {204, "No Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {507, "Insufficient Storage"},
    {511, "Network Authentication Required"},
});

std::string StandardPhrase(int status) {
    // A status that is not in the table, such as 299, gives an empty text, which callers must
    // expect.
    const auto* phrase = std::ranges::find(kPhrases, status, &Phrase::status);
    return phrase == kPhrases.end() ? "" : std::string(phrase->text);
}

}  // namespace

void HttpReply::EnsureSuccess() const {
    if (!IsSuccess()) {
        throw HttpTransportError(fmt::format("{} ({})", status, Reason()), status);
    }
}

std::string HttpReply::StatusName() const {
    auto name = StandardPhrase(status);
    // 404 becomes "NotFound", while 299 has no phrase and becomes "299".
    std::erase(name, ' ');
    return name.empty() ? std::to_string(status) : name;
}

std::string HttpReply::Reason() const {
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the phrase starts at 13. "HTTP/2
    // 200" has no second space and falls back to the table. With no space at all, `npos + 1` wraps
    // to 0 and the second search finds nothing either.
    const auto afterCode = statusLine.find(' ', statusLine.find(' ') + 1);
    return afterCode == std::string::npos ? StandardPhrase(status) : statusLine.substr(afterCode + 1);
}

std::string HttpReply::Description() const {
    // The text before the first space is the protocol, such as "HTTP/1.1"; without a space the
    // whole line is used.
    return fmt::format("{} ({}) over {}, headers: {}", status, Reason(),
                       std::string_view(statusLine).substr(0, statusLine.find(' ')), headers);
}

}  // namespace Support
