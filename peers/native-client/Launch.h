#pragma once

#include <chrono>
#include <span>

#include "peers/webrtc/PeerConnection.h"

namespace Peers {

/// What this client makes of the launch texts and of its environment.
struct Launch {
    static constexpr std::size_t kTextCount = 10;

    /// Fails on a time-out or a server list that cannot be read.
    explicit Launch(std::span<const std::string, kTextCount> texts);

    std::chrono::seconds timeout;
    IceSettings ice;
    bool hasDisplay;
};

}  // namespace Peers
