#pragma once

#include <atomic>

#include "peers/native-client/Launch.h"
#include "peers/native-client/VideoWindow.h"

namespace Peers {

/// One stream as the client sees it: answers the offer, decodes the video and shows it.
class Receiver {
public:
    Receiver(const Launch& launch, SignalSender send);

    /// Runs until the stream is over or the inbox is closed, and gives the number of frames decoded. A
    /// stream that ends without any is a `Support::Error`.
    int Run(Mailbox<Signal>& inbox);

private:
    using Clock = std::chrono::steady_clock;

    static void OnTrack(GstElement*, GstPad* track, Receiver* self);
    static GstFlowReturn OnFrame(GstElement* sink, Receiver* self);

    void CheckStillConnecting(Clock::time_point deadline) const;
    bool WasWindowClosed() const { return _window && _window->WasClosed(); }

    const std::chrono::seconds _timeout;
    std::atomic<bool> _hasVideoTrack = false;
    std::atomic<int> _frames = 0;
    std::atomic<Clock::time_point> _lastFrame;
    const std::unique_ptr<VideoWindow> _window;
    PeerConnection _connection;
};

}  // namespace Peers
