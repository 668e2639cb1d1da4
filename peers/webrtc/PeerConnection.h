#pragma once

#include <gst/webrtc/webrtc.h>

#include <vector>

#include "peers/webrtc/Mailbox.h"
#include "peers/webrtc/Pipeline.h"
#include "peers/webrtc/Signal.h"

namespace Peers {

struct IceServer {
    /// "stun:host:port", "turn:host:port?transport=tcp" and the like.
    std::string url;
    std::string username;
    std::string credential;

    bool IsStun() const { return url.starts_with("stun:"); }
    bool IsLoopback() const;
};

struct IceSettings {
    /// Gathers on loopback alone, and sends nothing to servers and candidates that lie elsewhere.
    bool isLoopbackOnly = true;
    std::vector<IceServer> servers = {};
};

/// One end of a WebRTC connection. It is driven by one thread, which is also the only one to call `send`.
/// Failures are `Support::Error`s.
class PeerConnection {
public:
    /// `source` describes the elements that make the RTP packets to be sent; empty for a receiver.
    PeerConnection(const std::string& source, const IceSettings& ice, SignalSender send);

    const Pipeline& Media() const { return _pipeline; }
    GstElement* WebRtc() const { return _webRtc.get(); }

    void SendOffer();

    /// Waits a moment for one of the other end's signals and acts on it, then sends what has been gathered.
    /// The first description is the answer to our offer, or else an offer to be answered.
    void Exchange(Mailbox<Signal>& inbox);

    bool IsConnected() const;

private:
    using Promise = OwnedMini<GstPromise>;

    static void OnCandidate(GstElement*, guint lineIndex, const char* text, PeerConnection* self);
    static void OnNegotiationNeeded(GstElement*, PeerConnection* self);

    void Configure(const IceSettings& ice) const;
    void Take(const Description& description);
    void Take(const Candidate& candidate) const;
    std::string Describe(const std::string& kind);
    bool MayReach(std::string_view candidate) const;
    Promise Ask(const std::string& action, gpointer argument) const;

    const bool _isLoopbackOnly;
    const SignalSender _send;
    bool _hasOffered = false;
    bool _hasRemoteDescription = false;
    std::vector<std::string> _mids;
    Mailbox<Candidate> _gathered;
    Mailbox<std::monostate> _readyToOffer;
    Pipeline _pipeline;
    Owned<GstElement> _webRtc;
};

}  // namespace Peers
