/*
 * Plays the cloud side of a stream over HTTPS on 127.0.0.1. A client logs in to get the token,
 * sends it as the `Auth` header of its other requests, starts a stream, and then polls that
 * stream's queue and posts its own messages. Each stream runs on its own thread and meets the HTTP
 * handlers in a `Relay`, found by a random id in a map that `_mutex` guards. The object must be
 * owned by a `shared_ptr`, since its threads hold on to it through `shared_from_this`.
 */
#include "peers/sample-server/CloudFront.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "peers/sample-server/Messages.h"
#include "support/Errors.h"

namespace Peers {
namespace {

using Json = nlohmann::json;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kLoginPath = "/login";
// A poll that gets no signal within this time is answered with 404.
constexpr std::chrono::seconds kLongestHold{20};
constexpr std::size_t kLongestBody = 1 << 20;
// Every held poll and every open connection takes one up.
constexpr std::size_t kThreads = 32;

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kGone = 410;

void Reply(httplib::Response& response, const Json& body) {
    response.set_content(body.dump(), "application/json");
}

/// Unlike httplib's own options, these do not let two servers share a port.
void AllowQuickRestart(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

CloudFront::CloudFront(const Certificate& certificate, Account account, TestVideo video)
    : _account(std::move(account)),
      _video(video),
      _server(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    _server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _server.set_tcp_nodelay(true).set_socket_options(AllowQuickRestart).set_payload_max_length(kLongestBody);
    // Only reading a request can fail.
    _server.set_exception_handler(
        [](const Request&, Response& response, const auto&) { response.status = kBadRequest; });

    _server.Post(kLoginPath, std::bind_front(&CloudFront::LogIn, this));
    _server.Get("/v1/GetEC2StatusFunction/", WithToken(&CloudFront::StartStream));
    // The captured id becomes `matches[1]`, by which `RelayOf` finds the stream.
    _server.Get(R"(/streams/(\w+)/queue)", WithToken(&CloudFront::Poll));
    _server.Post(R"(/streams/(\w+)/message)", WithToken(&CloudFront::TakeMessage));
}

void CloudFront::Open(std::uint16_t port) {
    const int boundPort = port == 0 ? _server.bind_to_any_port(kHost) : port;
    // For port 0 the line above has already bound the socket. For a given port `boundPort` is only
    // that number, and the binding happens here.
    if (boundPort < 0 || (port != 0 && !_server.bind_to_port(kHost, port))) {
        throw Support::SocketError(fmt::format("The cloud front cannot listen on port {}.", port));
    }
    // Has to be set before the server listens, because `StartStream` builds its replies from it on
    // other threads.
    _url = fmt::format("https://{}:{}", kHost, boundPort);
    std::thread([self = shared_from_this()] { self->_server.listen_after_bind(); }).detach();
}

std::string CloudFront::IdentityUrl() const {
    return _url + kLoginPath;
}

// The endpoint runs only if the `Auth` header holds the token; otherwise the answer is 401. The
// login is registered without this, as it is where the token comes from.
httplib::Server::Handler CloudFront::WithToken(Endpoint endpoint) {
    return [this, endpoint](const Request& request, Response& response) {
        if (_account.AcceptsToken(request.get_header_value("Auth"))) {
            (this->*endpoint)(request, response);
        } else {
            response.status = kUnauthorized;
        }
    };
}

// Malformed JSON, missing `AuthParameters` or a value of the wrong type throws, which the
// exception handler turns into 400. A missing name or password counts as empty.
void CloudFront::LogIn(const Request& request, Response& response) const {
    // No part of it is copied: a copy recurses as deep as the sender has nested it.
    const auto body = Json::parse(request.body);
    const auto& given = body.at("AuthParameters");
    if (_account.AcceptsLogin(given.value("USERNAME", ""), given.value("PASSWORD", ""))) {
        Reply(response, {{"AuthenticationResult", {{"IdToken", _account.token}}}});
    } else {
        response.status = kUnauthorized;
    }
}

void CloudFront::StartStream(const Request&, Response& response) {
    const auto id = Account::RandomText(8);
    const auto relay = std::make_shared<Relay>();
    {
        const std::scoped_lock lock(_mutex);
        // Entered before the thread starts and the reply goes out, so that the first poll finds it
        // and `RunStream` cannot try to erase it too early.
        _relays.emplace(id, relay);
    }
    std::thread(&CloudFront::RunStream, shared_from_this(), id, relay).detach();
    Reply(response, {{"statusCode", 200},
                     {"sqsIsActive", 1},
                     {"sqsEndpoint", fmt::format("{}/streams/{}/queue", _url, id)},
                     {"messageEndpoint", fmt::format("{}/streams/{}/message", _url, id)},
                     {"region", "loopback"}});
}

// A signal is sent as soon as there is one. A stream that is still open but silent gives 404, so
// the client can ask again; one that is unknown or closed gives 410.
void CloudFront::Poll(const Request& request, Response& response) {
    const auto relay = RelayOf(request);
    if (const auto signal = relay ? relay->toClient.Take(kLongestHold) : std::nullopt) {
        Reply(response, {{"message", Messages::ToQueueMessage(*signal)}});
    } else {
        response.status = !relay || relay->toClient.IsClosed() ? kGone : kNotFound;
    }
}

void CloudFront::TakeMessage(const Request& request, Response& response) {
    if (const auto relay = RelayOf(request)) {
        relay->fromClient.Admit(Messages::FromPost(request.body));
    } else {
        response.status = kGone;
    }
}

void CloudFront::RunStream(const std::string& id, const std::shared_ptr<Relay>& relay) {
    _video.Stream(relay->fromClient, [&](const Signal& signal) { relay->toClient.Put(signal); });
    // Closed before it is erased, so that a poll already holding the relay answers 410, just as
    // later ones do that no longer find it.
    relay->toClient.Close();
    const std::scoped_lock lock(_mutex);
    _relays.erase(id);
}

// Gives shared ownership, so a poll can go on waiting on a relay that has been erased meanwhile.
// The lock is released on return and is not held during that wait.
std::shared_ptr<CloudFront::Relay> CloudFront::RelayOf(const Request& request) {
    const std::scoped_lock lock(_mutex);
    const auto found = _relays.find(request.matches[1]);
    return found == _relays.end() ? nullptr : found->second;
}

}  // namespace Peers
