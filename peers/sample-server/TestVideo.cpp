#include "peers/sample-server/TestVideo.h"

#include <atomic>
#include <mutex>

#include "peers/sample-server/Descriptors.h"
#include "peers/webrtc/PeerConnection.h"
#include "peers/webrtc/Report.h"

namespace Peers {
namespace {

using Clock = std::chrono::steady_clock;
using SharedTime = std::atomic<Clock::time_point>;

// A cloud client leaves without a word. One that is still there sends an RTCP report about every 5 s.
constexpr std::chrono::seconds kLongestSilence{20};

constexpr const char* kSource =
    "videotestsrc is-live=true pattern=smpte75 horizontal-speed=4"
    " ! video/x-raw,format=I420,width=640,height=360,framerate=30/1"
    " ! timeoverlay font-desc=\"Inter 28\" halignment=center valignment=center shaded-background=true"
    " ! openh264enc gop-size=15 bitrate=2000000 complexity=low"
    " ! rtph264pay config-interval=-1 aggregate-mode=zero-latency mtu=1200"
    " ! application/x-rtp,media=video,encoding-name=H264,payload=96";

void OnReport(GstElement*, guint, guint, SharedTime* lastHeard) {
    *lastHeard = Clock::now();
}

/// Gives the reason why the stream ended.
std::string Run(std::chrono::seconds length, Mailbox<Signal>& inbox, const SignalSender& send) {
    // Streams start one at a time, so that no two count on the same spare descriptors.
    static std::mutex startMutex;
    std::unique_lock starting(startMutex);
    RequireSpareDescriptors();

    SharedTime lastHeard;
    PeerConnection connection(kSource, {.isLoopbackOnly = true}, send);
    g_signal_connect(connection.Media().Element("rtpbin").get(), "on-ssrc-active", G_CALLBACK(OnReport),
                     &lastHeard);
    connection.SendOffer();
    starting.unlock();
    lastHeard = Clock::now();

    std::optional<Clock::time_point> connected;
    while (!inbox.IsClosed() && Clock::now() - lastHeard.load() < kLongestSilence) {
        connection.Exchange(inbox);
        if (const auto error = connection.Media().TakeError()) {
            return *error;
        }
        if (!connected && connection.IsConnected()) {
            connected = Clock::now();
            Report("Streaming to a client.");
        }
        if (connected && length.count() > 0 && Clock::now() - *connected >= length) {
            return "The time is up.";
        }
    }
    return "The client has left.";
}

}  // namespace

void TestVideo::Stream(Mailbox<Signal>& inbox, const SignalSender& send) const {
    std::string reason;
    try {
        reason = Run(length, inbox, send);
    } catch (const std::exception& failure) {
        reason = InDetail(failure);
    }
    Report("A stream has ended. " + reason);
}

}  // namespace Peers
