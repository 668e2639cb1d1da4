#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "Runtime/Client/Scripts/Signaling/SignalingBase.h"
#include "support/Shared.h"

namespace Support {
class HttpClient;
class HttpUrl;
}  // namespace Support

namespace Quillmar::ZOLT::Signaling {

/// The cloud transport. It logs in (or takes a scanned token), asks where the relay is, polls the relay for
/// the server's messages and posts its own. Failures reach the user only through `ERROR_MESSAGE`.
///
/// The connect chain has a background thread to itself, on which its steps block one after another; so has
/// each post. It must be owned by a `std::shared_ptr`.
class ZOLTProCloudSignaling : public Kavrin::Client::Signaling::SignalingBase,
                              public std::enable_shared_from_this<ZOLTProCloudSignaling> {
public:
    enum class ConnectionType : std::int32_t { UserName, QR };

    // The login of the next connection.
    static inline std::atomic<ConnectionType> CURRENT_CONNECTION_TYPE = ConnectionType::UserName;
    static inline Support::ProcessWide<std::string> CURRENT_USERNAME;
    static inline Support::ProcessWide<std::string> CURRENT_PASSWORD;
    static inline Support::ProcessWide<std::string> CURRENT_TOKEN;

    /// The latest failure since `Start`, in words for the user.
    static inline Support::ProcessWide<std::string> ERROR_MESSAGE;

    /// The address and the port play no part.
    void Start(const std::string& ip, std::uint32_t port) override;
    /// Ends the polling after the request that is under way. Nothing is cancelled.
    void Stop() override;

    /// Posts may overtake each other.
    void SendSdp(const std::string& sdp) override;
    void SendIceCandidate(const std::string& mId, int mLineIndex, const std::string& candidate) override;

    bool _cognitoCheck = false;

private:
    // Lifecycle
    void Connect(const std::string& username, const std::string& password);
    void Connect(const std::string& token);
    void ConnectAsync(const std::function<void()>& chain);
    static void OnDisconnected(const std::string& message);
    void Dis_Hose();

    // Login and status
    void CognitoAuthenticationRequestAsync(const std::string& username, const std::string& password);
    void CheckIntanceStatus(const std::string& authenticationToken);
    void ReportStatusFailure(const std::string& message, int status);

    // Polling
    void GetSqsQueueAsync(const std::string& authenticationToken);
    /// False when the relay has signalled the end.
    bool Poll(Support::HttpClient& client, const Support::HttpUrl& queue);
    static std::string StringsToByte(std::string_view message);
    bool ParseMessage(std::string_view msgRaw) const;

    // Sends
    void SendSdpAsync(const std::string& sdp) const;
    void SendIceCandidateAsync(const std::string& mId, int mLineIndex, const std::string& candidate) const;
    void SendMesageRequestAsync(std::string message) const;
    static void Post(const std::string& token, const std::string& endpoint, const std::string& message);

    /// Not shared between transports: a login may return when somebody else's connection has begun.
    Support::Shared<std::string> Token_id;
    Support::Shared<std::string> _responseStatus;
    /// 0 until the server's first candidate, 2 from then on.
    std::atomic<int> loop_count = 0;
    std::atomic<bool> _isWorking = true;
    /// The relay's queue and message endpoints.
    Support::Shared<std::string> _sqs;
    Support::Shared<std::string> _message;
};

}  // namespace Quillmar::ZOLT::Signaling
