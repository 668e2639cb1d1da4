#include "support/HttpUrl.h"

#include <curl/curl.h>

#include <memory>

#include "support/Errors.h"
#include "support/IpAddress.h"

namespace Support {
namespace {

std::string Piece(CURLU* url, CURLUPart which) {
    char* piece = nullptr;
    curl_url_get(url, which, &piece, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(piece, curl_free);
    return piece ? piece : "";
}

}  // namespace

HttpUrl::HttpUrl(const std::string& text) {
    // The parser that will make the request also judges the URL, so the two cannot disagree on the host.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (text.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        throw FormatError("The text is not an absolute URL.");
    }
    _text = Piece(url.get(), CURLUPART_URL);
    _isLoopback = IsLoopbackHost(Piece(url.get(), CURLUPART_HOST));

    const auto scheme = Piece(url.get(), CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && _isLoopback)) {
        throw FormatError("The URL does not use HTTPS.");
    }
}

}  // namespace Support
