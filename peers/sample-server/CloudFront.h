#pragma once

#include <httplib.h>

#include <map>

#include "peers/sample-server/Account.h"
#include "peers/sample-server/Certificate.h"
#include "peers/sample-server/TestVideo.h"
#include "peers/webrtc/Inbox.h"

namespace Peers {

/// The identity provider, the status API and the relay, over HTTPS on loopback.
class CloudFront : public std::enable_shared_from_this<CloudFront> {
public:
    CloudFront(const Certificate& certificate, Account account, TestVideo video);

    /// Serves until the process ends. Port 0 picks a free one.
    void Open(std::uint16_t port);

    const std::string& Url() const { return _url; }
    std::string IdentityUrl() const;

private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Endpoint = void (CloudFront::*)(const Request&, Response&);

    /// Each stream has one, under URLs of its own: a poll left over from an earlier stream takes nothing.
    struct Relay {
        Mailbox<Signal> toClient;
        Inbox fromClient;
    };

    httplib::Server::Handler WithToken(Endpoint endpoint);
    void LogIn(const Request& request, Response& response) const;
    void StartStream(const Request& request, Response& response);
    void Poll(const Request& request, Response& response);
    void TakeMessage(const Request& request, Response& response);

    void RunStream(const std::string& id, const std::shared_ptr<Relay>& relay);
    std::shared_ptr<Relay> RelayOf(const Request& request);

    const Account _account;
    const TestVideo _video;
    httplib::SSLServer _server;
    std::string _url;
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<Relay>> _relays;
};

}  // namespace Peers
