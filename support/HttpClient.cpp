/*
 * Sends blocking HTTP requests through libcurl, using one easy handle and one multi handle for the
 * client's whole life. The constructor sets the options that hold for every request, and `Get` and
 * `Post` choose the method before `Send` fills in the rest. While `Perform` drives the transfer,
 * the callbacks collect the reply in a `Download` on the stack of `Send`. Options stay on the
 * handle between requests, so whatever varies must be set anew each time, and a client serves one
 * request at a time.
 */
#include "support/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>

#include "support/Background.h"

namespace Support {
namespace {

constexpr std::size_t kLargestReply = std::size_t{4} << 20;

/// A reply as it comes in. Headers count towards the limit, since they too can go on for ever.
struct Download {
    // libcurl calls this once for each header line. A status line starts a new block, as after an
    // interim "100 Continue", so the headers gathered before it are dropped and only the last
    // block remains.
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* user) {
        auto& self = *static_cast<Download*>(user);
        std::string_view line(data, size);
        line = line.substr(0, line.find_last_not_of(" \r\n") + 1);
        if (line.starts_with("HTTP/")) {
            self.reply.statusLine = line;
            self.reply.headers.clear();
        } else if (!line.empty()) {
            self.reply.headers.append(self.reply.headers.empty() ? "" : "; ").append(line);
        }
        return self.Count(size);
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* user) {
        auto& self = *static_cast<Download*>(user);
        self.reply.body.append(data, size);
        return self.Count(size);
    }

    // Returning the error value makes libcurl abort the transfer. `received` stays above the
    // limit, which is how `Send` recognises the cause; a reply of exactly 4 MiB still passes.
    std::size_t Count(std::size_t size) {
        received += size;
        return IsTooLarge() ? CURL_WRITEFUNC_ERROR : size;
    }

    bool IsTooLarge() const { return received > kLargestReply; }

    HttpReply reply;
    std::size_t received = 0;
};

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList MakeHeaderList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const auto& line : lines) {
        list = curl_slist_append(list, line.c_str());
    }
    return {list, curl_slist_free_all};
}

}  // namespace

struct HttpClient::Handles {
    Handles() {
        if (!easy || !multi) {
            throw std::bad_alloc();
        }
    }

    // `curl_easy_setopt` is variadic and converts nothing, so the argument must have the exact
    // type that the option expects, such as `long` for 1L.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const auto code = curl_easy_setopt(easy.get(), option, value); code != CURLE_OK) {
            throw ArgumentError(curl_easy_strerror(code));
        }
    }

    /// Like `curl_easy_perform`, but gives up at once when the process is about to exit.
    CURLcode Perform() {
        ThrowIfBackgroundStopped();
        // Keeps the text of an earlier failure from being reported for this request.
        error[0] = '\0';
        curl_multi_add_handle(multi.get(), easy.get());
        // Polled along with the sockets, so that a stop wakes the wait at once rather than after
        // its 1000 ms.
        curl_waitfd stop{.fd = BackgroundStopDescriptor(), .events = CURL_WAIT_POLLIN, .revents = 0};
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && stop.revents == 0) {
            curl_multi_poll(multi.get(), &stop, 1, 1000, nullptr);
        }
        int queued = 0;
        const auto* outcome = curl_multi_info_read(multi.get(), &queued);
        // There is no message if the loop ended before the transfer did. The code is copied here
        // because removing the handle invalidates the message.
        const auto code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        // Frees the handle for the next request; the open connection stays in the pool of `multi`.
        curl_multi_remove_handle(multi.get(), easy.get());
        ThrowIfBackgroundStopped();
        return code;
    }

    // Declared before `easy`, which keeps a pointer to it, and so destroyed after it.
    std::array<char, CURL_ERROR_SIZE> error{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

// The two empty headers switch off those that libcurl would add by itself.
HttpClient::HttpClient() : _headers{"Accept:", "Expect:"} {
    // A static local is initialised once, even when several threads make their first client
    // together.
    [[maybe_unused]] static const auto initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _curl = std::make_unique<Handles>();

    // A copy: later changes to the settings reach only clients made afterwards.
    const auto settings = Settings.Get();
    _curl->Set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    if (!settings.caFile.empty()) {
        _curl->Set(CURLOPT_CAINFO, settings.caFile.c_str());
        // Without this, the default certificate folder would be trusted besides the given file.
        _curl->Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    _curl->Set(CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs is abandoned rather than waited for.
    _curl->Set(CURLOPT_QUICK_EXIT, 1L);
    _curl->Set(CURLOPT_ERRORBUFFER, _curl->error.data());
    _curl->Set(CURLOPT_HEADERFUNCTION, &Download::OnHeader);
    _curl->Set(CURLOPT_WRITEFUNCTION, &Download::OnBody);
}

HttpClient::~HttpClient() = default;

void HttpClient::AddHeader(std::string_view name, std::string_view value) {
    // The explicit length 3 keeps the NUL in the set. A value such as "a\r\nB: c" would otherwise
    // add a second header.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw ArgumentError(fmt::format("The value of the header {} holds a line break or a NUL.", name));
    }
    // libcurl drops "Name:" without a value; "Name;" is its spelling of an empty header.
    const bool isEmpty = value.find_first_not_of(" \t") == std::string_view::npos;
    _headers.push_back(isEmpty ? fmt::format("{};", name) : fmt::format("{}: {}", name, value));
}

HttpReply HttpClient::Get(const HttpUrl& url) {
    // Also undoes the POST mode that an earlier `Post` left on the handle.
    _curl->Set(CURLOPT_HTTPGET, 1L);
    return Send(url, _headers);
}

HttpReply HttpClient::Post(const HttpUrl& url, std::string_view utf8Body, std::string_view mediaType) {
    _curl->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(utf8Body.size()));
    // libcurl keeps only the pointer, which is enough because `Send` blocks until the transfer is
    // over. An empty view may hold a null pointer, which would make libcurl ask a read callback
    // for the body.
    _curl->Set(CURLOPT_POSTFIELDS, utf8Body.empty() ? "" : utf8Body.data());
    // A copy, so that the content type does not stick to later requests.
    auto headers = _headers;
    headers.push_back(fmt::format("Content-Type: {}; charset=utf-8", mediaType));
    return Send(url, headers);
}

HttpReply HttpClient::Send(const HttpUrl& url, const std::vector<std::string>& headers) {
    Download download;
    const auto headerList = MakeHeaderList(headers);
    _curl->Set(CURLOPT_URL, url.Text().c_str());
    // Plain HTTP is only safe while it stays on this machine, so no proxy may carry it off.
    _curl->Set(CURLOPT_PROXY, url.IsLoopback() ? "" : nullptr);
    _curl->Set(CURLOPT_HTTPHEADER, headerList.get());
    _curl->Set(CURLOPT_HEADERDATA, &download);
    _curl->Set(CURLOPT_WRITEDATA, &download);

    const auto code = _curl->Perform();
    // Tested before the code, which would show only a general write error.
    if (download.IsTooLarge()) {
        throw HttpTransportError("The reply is larger than 4 MiB.");
    }
    if (code != CURLE_OK) {
        const char* message = _curl->error[0] != '\0' ? _curl->error.data() : curl_easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT) {
            throw HttpTimeoutError(message);
        }
        throw HttpTransportError(message);
    }
    long status = 0;
    curl_easy_getinfo(_curl->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    download.reply.status = static_cast<int>(status);
    // A member is not moved implicitly on return; without the move the body would be copied.
    return std::move(download.reply);
}

}  // namespace Support
