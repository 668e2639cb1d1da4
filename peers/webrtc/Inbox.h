#pragma once

#include <atomic>

#include "peers/webrtc/Mailbox.h"
#include "peers/webrtc/Signal.h"

namespace Peers {

/// The other end's signals for one stream.
class Inbox : public Mailbox<Signal> {
public:
    /// Puts the signal in, unless it is far larger, or one of far more, than any real peer sends.
    void Admit(Signal signal);

private:
    bool Admits(const Description& description);
    bool Admits(const Candidate& candidate);

    std::atomic<std::size_t> _descriptions = 0;
    std::atomic<std::size_t> _candidates = 0;
    std::atomic<bool> _hasDropped = false;
};

}  // namespace Peers
