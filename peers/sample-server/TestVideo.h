#pragma once

#include "peers/webrtc/Mailbox.h"
#include "peers/webrtc/Signal.h"

namespace Peers {

/// The moving picture that every client is sent.
struct TestVideo {
    /// Offers it to one client, and returns when it is over or the client has gone, which closing the inbox
    /// also means. How it went is reported on standard error.
    void Stream(Mailbox<Signal>& inbox, const SignalSender& send) const;

    /// Counted from when the client is connected; zero for as long as the client stays.
    std::chrono::seconds length{};
};

}  // namespace Peers
