#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <span>

#include "Runtime/Client/Scripts/Signaling/SignalingBase.h"
#include "support/IpAddress.h"
#include "support/Shared.h"
#include "support/Task.h"

namespace Support {
class TcpConnection;
}

namespace Quillmar::Kavrin::Client::Samples::Signaling {

/// The local transport: XML documents over one TCP connection, each behind its length as a big-endian 32-bit
/// integer. What goes wrong on the connection ends in the log; the native client decides when to give up.
/// It must be owned by a `std::shared_ptr`.
class SampleSignaling : public Client::Signaling::SignalingBase,
                        public std::enable_shared_from_this<SampleSignaling> {
public:
    static constexpr std::int32_t DEFAULT_PORT = 9999;
    static constexpr float DEFAULT_TIMEOUT = 10.0F;

    SampleSignaling();

    /// Closes any earlier connection. Fails only when the text is not an IP address.
    void Start(const std::string& ipAddress, std::uint32_t port) override;
    void Stop() override;

    /// Messages leave in the order of the calls. One that cannot be sent is dropped without a word.
    void SendSdp(const std::string& sdp) override;
    void SendIceCandidate(const std::string& id, int lineIndex, const std::string& candidate) override;

private:
    using Connection = Support::TcpConnection;
    using BodyWriter = std::function<void(std::ostream&)>;

    Support::Task<> ConnectAsync(std::shared_ptr<Connection> client, Support::IpAddress ipAddress,
                                 int port) const;
    Support::Task<bool> ReceiveLoopAsync(Connection& client) const;
    /// Fills `dst`, or as much of it as there is before the stream ends.
    static Support::Task<std::size_t> TryReadBytesAsync(std::span<char> dst, Connection& srcStream);
    bool ParseMessage(std::string_view msgRaw) const;
    void StopTcpConnection() const;

    /// Hands a send to the network thread, for the connection of this moment.
    void Queue(std::function<void(Connection&)> send) const;

    // On the network thread. They leave the frame in the connection's send queue, and do not wait.
    static void SendSdpAsync(Connection& client, const std::string& sdp);
    static void SendIceCandidateAsync(Connection& client, const std::string& mId, int mLineIndex,
                                      const std::string& candidate);
    static void SendMessageAsync(Connection& client, const BodyWriter& write);

    Support::Shared<std::shared_ptr<Connection>> _client;
};

}  // namespace Quillmar::Kavrin::Client::Samples::Signaling
