/*
 * Receives one WebRTC stream, decodes its first usable video track, and counts and shows the
 * frames. `Run` drives the signalling on its caller's thread, while GStreamer calls `OnTrack` and
 * `OnFrame` on threads of its own. The two sides meet in the atomic members, from which `Run`
 * learns whether video has begun and when it has stopped.
 */
#include "peers/native-client/Receiver.h"

#include <fmt/format.h>
#include <gst/app/app.h>

#include <algorithm>
#include <array>

#include "peers/webrtc/Report.h"
#include "support/Errors.h"
#include "support/Text.h"

namespace Peers {
namespace {

using Caps = OwnedMini<GstCaps>;

// Applies only once a frame has come; until then the launch time-out counts.
constexpr std::chrono::seconds kLongestSilence{2};

struct Codec {
    std::string_view name;
    const char* decoder;
};

// Each decoder chain is left open at its end, so that `OnTrack` can add the sink. The name has to
// be the RTP encoding name, since it is matched against both caps and SDP.
constexpr auto kCodecs = std::to_array<Codec>({
    {"H264", "rtph264depay request-keyframe=true ! h264parse ! openh264dec"},
    {"VP8", "rtpvp8depay request-keyframe=true ! vp8dec"},
});

Caps AcceptedVideo() {
    std::string text;
    for (const auto& codec : kCodecs) {
        text += fmt::format("application/x-rtp,media=video,clock-rate=90000,encoding-name={};", codec.name);
    }
    return Caps(gst_caps_from_string(text.c_str()));
}

// A track without caps or encoding name is looked up as "", which matches no codec and gives null.
// The name belongs to the caps, so they must live until the search is done.
const Codec* CodecOf(GstPad* track) {
    const Caps caps(gst_pad_get_current_caps(track));
    const char* name =
        caps ? gst_structure_get_string(gst_caps_get_structure(caps.get(), 0), "encoding-name") : nullptr;
    const auto* codec = std::ranges::find(kCodecs, name ? name : "", &Codec::name);
    return codec == kCodecs.end() ? nullptr : codec;
}

/// A display that is named but cannot be used counts as none.
std::unique_ptr<VideoWindow> TryOpenWindow() {
    try {
        return std::make_unique<VideoWindow>();
    } catch (const Support::Error& failure) {
        Report(fmt::format("[warning] The video is not shown. {}", failure.what()));
        return nullptr;
    }
}

/// Keeps back an answer that would bring no video that we can decode.
SignalSender RefusingOtherVideo(SignalSender send) {
    // Looks for " H264/90000" or " VP8/90000", as in "a=rtpmap:96 H264/90000". The leading space
    // keeps the name from matching the tail of a longer one. Candidates pass through unchecked.
    return [send = std::move(send)](const Signal& signal) {
        const auto* answer = std::get_if<Description>(&signal);
        if (answer && std::ranges::none_of(kCodecs, [&](const Codec& codec) {
                return Support::ContainsIgnoringCase(answer->sdp, fmt::format(" {}/90000", codec.name));
            })) {
            throw Support::Error("The offer is unusable: it has neither H.264 nor VP8 video.");
        }
        send(signal);
    };
}

}  // namespace

Receiver::Receiver(const Launch& launch, SignalSender send)
    : _timeout(launch.timeout),
      _window(launch.hasDisplay ? TryOpenWindow() : nullptr),
      _connection("", launch.ice, RefusingOtherVideo(std::move(send))) {
    // The handlers get a bare `this`. `_connection` is the last member and so is destroyed first,
    // while the window and counters that they use still exist.
    g_signal_connect(_connection.WebRtc(), "pad-added", G_CALLBACK(OnTrack), this);
    // Without this the answer would take the offer's first codec, whatever that is.
    GstWebRTCRTPTransceiver* transceiver = nullptr;
    g_signal_emit_by_name(_connection.WebRtc(), "add-transceiver",
                          GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, AcceptedVideo().get(), &transceiver);
    // The signal hands over a reference of its own, which is not needed here.
    gst_object_unref(transceiver);
}

// An inbox that is closed before the first frame ends the loop without an error and gives 0. Once
// frames have come, a closed window, a media error or too long a silence is a normal end: with the
// last frame at 10.0 s, a check at 12.1 s stops.
int Receiver::Run(Mailbox<Signal>& inbox) {
    const auto deadline = Clock::now() + _timeout;
    while (!inbox.IsClosed()) {
        _connection.Exchange(inbox);
        if (_frames == 0) {
            CheckStillConnecting(deadline);
        } else if (WasWindowClosed() || _connection.Media().TakeError() ||
                   Clock::now() - _lastFrame.load() > kLongestSilence) {
            break;
        }
    }
    return _frames;
}

void Receiver::CheckStillConnecting(Clock::time_point deadline) const {
    if (WasWindowClosed()) {
        throw Support::Error("The window was closed before any video came.");
    }
    if (const auto error = _connection.Media().TakeError()) {
        throw MediaError("The video cannot be received.", *error);
    }
    if (Clock::now() > deadline) {
        throw Support::Error(fmt::format("No video came within {} s.", _timeout.count()));
    }
}

void Receiver::OnTrack(GstElement*, GstPad* track, Receiver* self) {
    const auto& media = self->_connection.Media();
    const auto* codec = CodecOf(track);
    // The flag is claimed only by a track that can be decoded, so an audio track arriving first
    // does not use it up. A second video track finds it set and is discarded.
    if (!codec || self->_hasVideoTrack.exchange(true)) {
        // A track that leads nowhere would stop the others too.
        media.Attach(track, "fakesink async=false");
    } else if (media.Attach(track,
                            fmt::format("{} ! appsink name=frames sync=false async=false max-buffers=1 "
                                        "drop=true emit-signals=true",
                                        codec->decoder))) {
        g_signal_connect(media.Element("frames").get(), "new-sample", G_CALLBACK(OnFrame), self);
    }
}

GstFlowReturn Receiver::OnFrame(GstElement* sink, Receiver* self) {
    if (const Picture picture{gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0)}) {
        // The time is stored before the count goes up. Otherwise `Run` could see the first frame
        // together with a time that was never set, and take it for a long silence.
        self->_lastFrame = Clock::now();
        ++self->_frames;
        if (self->_window) {
            self->_window->Show(picture);
        }
    }
    return GST_FLOW_OK;
}

}  // namespace Peers
