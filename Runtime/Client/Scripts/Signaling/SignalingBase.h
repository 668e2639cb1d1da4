#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/Event.h"

namespace Quillmar::Kavrin::Client::Signaling {

/// A received candidate's media id. The native client can tell an absent one from an empty one.
using MediaId = std::optional<std::string>;

using SdpReceivedEventHandler = Support::Handler<const std::string&>;
using IceCandidateReceivedEventHandler = Support::Handler<const MediaId&, int, const std::string&>;

/// A way for the native client and the server to exchange SDP texts and ICE candidates. The operations may
/// be called from any thread and never wait for the network; the events are raised in the background.
class SignalingBase {
public:
    virtual ~SignalingBase() = default;

    virtual void Start(const std::string& ipAddress, std::uint32_t port) = 0;
    virtual void Stop() = 0;
    virtual void SendSdp(const std::string& sdp) = 0;
    virtual void SendIceCandidate(const std::string& mId, int mLineIndex, const std::string& candidate) = 0;

    void Initialize() {}

    void SdpReceived(const std::string& sdp) const { OnSdpReceived.Raise(sdp); }
    void IceReceived(const MediaId& mId, int mLineIndex, const std::string& candidate) const {
        OnIceReceived.Raise(mId, mLineIndex, candidate);
    }

    Support::Event<const std::string&> OnSdpReceived;
    Support::Event<const MediaId&, int, const std::string&> OnIceReceived;

protected:
    SignalingBase() = default;
};

}  // namespace Quillmar::Kavrin::Client::Signaling
