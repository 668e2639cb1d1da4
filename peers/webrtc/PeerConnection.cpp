#include "peers/webrtc/PeerConnection.h"

#include <fmt/format.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "peers/webrtc/Report.h"
#include "support/Errors.h"
#include "support/IpAddress.h"
#include "support/Text.h"

namespace Peers {
namespace {

using namespace std::chrono_literals;
using SessionDescription = Owned<GstWebRTCSessionDescription, gst_webrtc_session_description_free>;
using Text = Owned<char, g_free>;

constexpr auto kTick = 10ms;
constexpr auto kSourcePatience = 20s;
constexpr const char* kWebRtc = "webrtcbin name=webrtc bundle-policy=max-bundle latency=50";

/// webrtcbin wants "turn://user:password@host:port" where everybody else writes "turn:host:port".
std::string ToUri(const IceServer& server) {
    const auto escaped = [](const std::string& text) {
        return std::string(Text(g_uri_escape_string(text.c_str(), nullptr, FALSE)).get());
    };
    const auto colon = server.url.find(':');
    const auto login = server.username.empty() || server.IsStun()
                           ? ""
                           : escaped(server.username) + ":" + escaped(server.credential) + "@";
    return fmt::format("{}://{}{}", server.url.substr(0, colon), login, server.url.substr(colon + 1));
}

/// A short description can cost much memory: a transport for each medium, and a copy of a format's parameters
/// each time that it is listed.
bool IsExcessive(const GstSDPMessage* description) {
    constexpr guint kMostMedia = 64;
    constexpr guint kPayloadTypes = 128;
    const guint media = gst_sdp_message_medias_len(description);
    for (guint line = 0; line < media; ++line) {
        const auto* medium = gst_sdp_message_get_media(description, line);
        std::set<int> types;
        for (guint format = 0; format < gst_sdp_media_formats_len(medium); ++format) {
            const bool isRepeated = !types.insert(std::atoi(gst_sdp_media_get_format(medium, format))).second;
            if (isRepeated || types.size() > kPayloadTypes) {
                return true;
            }
        }
    }
    return media > kMostMedia;
}

/// webrtcbin leaves the H.264 profile out of its answers, which a sender would take for another profile.
std::string WithOfferedFormats(const std::string& answer, const GstSDPMessage* offer) {
    // A payload number holds only within its section, and an answer keeps the order of the sections.
    const auto sections = Support::Split(Text(gst_sdp_message_as_text(offer)).get(), "\r\nm=");
    std::size_t section = 0;
    auto lines = Support::Split(answer, "\r\n");
    for (auto& line : lines) {
        if (line.starts_with("m=")) {
            ++section;
        } else if (line.starts_with("a=fmtp:") && section < sections.size()) {
            const auto& offered = sections[section];
            if (const auto found = offered.find("\n" + line.substr(0, line.find(' ')) + " ");
                found != std::string::npos) {
                const auto start = found + 1;
                line = offered.substr(start, offered.find_first_of("\r\n", start) - start);
            }
        }
    }
    return fmt::to_string(fmt::join(lines, "\r\n"));
}

}  // namespace

bool IceServer::IsLoopback() const {
    const Owned<GUri, g_uri_unref> uri(g_uri_parse(ToUri(*this).c_str(), G_URI_FLAGS_NONE, nullptr));
    const char* host = uri ? g_uri_get_host(uri.get()) : nullptr;
    return host && Support::IsLoopbackHost(host);
}

PeerConnection::PeerConnection(const std::string& source, const IceSettings& ice, SignalSender send)
    : _isLoopbackOnly(ice.isLoopbackOnly),
      _send(std::move(send)),
      _pipeline(source.empty() ? kWebRtc : fmt::format("{} {} ! webrtc.", kWebRtc, source)),
      _webRtc(_pipeline.Element("webrtc")) {
    Configure(ice);
    g_signal_connect(WebRtc(), "on-ice-candidate", G_CALLBACK(OnCandidate), this);
    g_signal_connect(WebRtc(), "on-negotiation-needed", G_CALLBACK(OnNegotiationNeeded), this);
    _pipeline.Play();
}

void PeerConnection::Configure(const IceSettings& ice) const {
    gboolean accepted = FALSE;
    if (_isLoopbackOnly) {
        const Owned<GObject> gatherer(Property<GObject*>(WebRtc(), "ice-agent"));
        const Owned<GObject> agent(Property<GObject*>(gatherer.get(), "agent"));
        g_object_set(agent.get(), "upnp", FALSE, "ice-tcp", FALSE, nullptr);
        // Once it has been given an address, the agent looks for no others.
        g_signal_emit_by_name(gatherer.get(), "add-local-ip-address", "127.0.0.1", &accepted);
    }
    for (const auto& server : ice.servers) {
        if (_isLoopbackOnly && !server.IsLoopback()) {
            continue;
        }
        if (server.IsStun()) {
            g_object_set(WebRtc(), "stun-server", ToUri(server).c_str(), nullptr);
        } else {
            g_signal_emit_by_name(WebRtc(), "add-turn-server", ToUri(server).c_str(), &accepted);
        }
    }
}

void PeerConnection::OnCandidate(GstElement*, guint lineIndex, const char* text, PeerConnection* self) {
    if (text && *text) {
        self->_gathered.Put({.mid = "", .lineIndex = static_cast<int>(lineIndex), .text = text});
    }
}

void PeerConnection::OnNegotiationNeeded(GstElement*, PeerConnection* self) {
    self->_readyToOffer.Put({});
}

void PeerConnection::SendOffer() {
    // The offer describes the video, so the encoder must have made some.
    if (!_readyToOffer.Take(kSourcePatience)) {
        throw Support::Error("There is no video to offer: " + _pipeline.TakeError().value_or("timed out"));
    }
    _hasOffered = true;
    _send(Description{Describe("offer")});
}

void PeerConnection::Exchange(Mailbox<Signal>& inbox) {
    if (const auto signal = inbox.Take(kTick)) {
        std::visit([this](const auto& content) { Take(content); }, *signal);
    }
    while (auto candidate = _gathered.Take()) {
        candidate->mid = _mids.at(candidate->lineIndex);
        _send(*candidate);
    }
}

bool PeerConnection::IsConnected() const {
    return Property<GstWebRTCPeerConnectionState>(WebRtc(), "connection-state") ==
           GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED;
}

void PeerConnection::Take(const Description& description) {
    if (std::exchange(_hasRemoteDescription, true)) {
        return;
    }
    // A description may bring candidates of its own.
    std::string sdp;
    for (const auto& line : Support::Split(description.sdp, "\n")) {
        if (line.find("candidate:") == std::string::npos || MayReach(line)) {
            sdp += line + "\n";
        }
    }

    GstSDPMessage* message = nullptr;
    gst_sdp_message_new(&message);
    const SessionDescription remote(gst_webrtc_session_description_new(
        _hasOffered ? GST_WEBRTC_SDP_TYPE_ANSWER : GST_WEBRTC_SDP_TYPE_OFFER, message));
    gst_sdp_message_parse_buffer(reinterpret_cast<const guint8*>(sdp.data()), sdp.size(), message);
    if (gst_sdp_message_medias_len(message) == 0) {
        throw Support::Error("The other end's description is unusable: it has no media.");
    }
    if (IsExcessive(message)) {
        throw Support::Error("The other end's description is unusable: it has too many media or formats.");
    }
    Ask("set-remote-description", remote.get());
    if (!_hasOffered) {
        _send(Description{WithOfferedFormats(Describe("answer"), message)});
    }
}

void PeerConnection::Take(const Candidate& candidate) const {
    // webrtcbin keeps those that come ahead of the description.
    if (candidate.lineIndex >= 0 && MayReach(candidate.text)) {
        g_signal_emit_by_name(WebRtc(), "add-ice-candidate", candidate.lineIndex, candidate.text.c_str());
    }
}

std::string PeerConnection::Describe(const std::string& kind) {
    const auto promise = Ask("create-" + kind, nullptr);
    GstWebRTCSessionDescription* made = nullptr;
    if (const auto* reply = gst_promise_get_reply(promise.get())) {
        gst_structure_get(reply, kind.c_str(), GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &made, nullptr);
    }
    const SessionDescription local(made);
    if (!local) {
        throw Support::Error("No " + kind + " could be made.");
    }
    for (guint line = 0; line < gst_sdp_message_medias_len(local->sdp); ++line) {
        const char* mid = gst_sdp_media_get_attribute_val(gst_sdp_message_get_media(local->sdp, line), "mid");
        _mids.emplace_back(mid ? mid : "");
    }
    Ask("set-local-description", local.get());
    return Text(gst_sdp_message_as_text(local->sdp)).get();
}

bool PeerConnection::MayReach(std::string_view candidate) const {
    // candidate:foundation component transport priority address port ...
    constexpr std::size_t kAddress = 4;
    const auto fields = Support::Split(candidate, " ");
    return fields.size() > kAddress && (!_isLoopbackOnly || Support::IsLoopbackHost(fields[kAddress]));
}

PeerConnection::Promise PeerConnection::Ask(const std::string& action, gpointer argument) const {
    Promise promise(gst_promise_new());
    g_signal_emit_by_name(WebRtc(), action.c_str(), argument, promise.get());
    if (gst_promise_wait(promise.get()) != GST_PROMISE_RESULT_REPLIED) {
        throw Support::Error("The negotiation was cut short.");
    }
    GError* error = nullptr;
    const auto* reply = gst_promise_get_reply(promise.get());
    if (reply && gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr)) {
        const Owned<GError, g_error_free> owned(error);
        throw MediaError(fmt::format("The negotiation failed at {}.", action), owned->message);
    }
    return promise;
}

}  // namespace Peers
