#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "peers/native-client/Launch.h"

namespace Peers {

/// The library's life inside the launcher: one stream at a time, each on a thread of its own.
class Activity {
public:
    using Texts = std::array<std::string, Launch::kTextCount>;
    using EndCallback = void (*)(const char* message);
    using SdpCallback = std::int32_t (*)(const char* sdp);
    using CandidateCallback = std::int32_t (*)(const char* mid, std::int32_t lineIndex, const char* text);
    using PlainCallback = std::int32_t (*)();

    static inline std::atomic<SdpCallback> OnSdp;
    static inline std::atomic<CandidateCallback> OnCandidate;
    static inline std::atomic<PlainCallback> StartSignaling;
    static inline std::atomic<PlainCallback> StopSignaling;

    /// Returns at once. `deliverEnd` is called once, unless the process exits first.
    static void Start(const Texts& texts, EndCallback deliverEnd);

    /// Hands the server's signal to the running stream; without one it is dropped.
    static void Deliver(Signal signal);
};

}  // namespace Peers
