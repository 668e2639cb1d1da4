#pragma once

#include <atomic>
#include <memory>

#include "Runtime/Client/Scripts/Signaling/Communication.h"
#include "support/Shared.h"

namespace Quillmar::Kavrin::Client::Signaling {

/// Joins the native library to the one active transport.
class AndroidSignalingHandler {
public:
    /// Makes the transport the active one, then runs `Init` and `RegisterSignalingEventHandlers`.
    static void InitSignalingImplementation(std::shared_ptr<SignalingBase> customSignalingImplementation);

    /// Registers the four callbacks with the native library.
    static void Init();

    /// Forwards what the active transport receives to the native library: once, however often it is asked.
    static void RegisterSignalingEventHandlers();

    static inline Support::ProcessWide<std::shared_ptr<SignalingBase>> AndroidSignaling;
    static inline Support::ProcessWide<std::string> Address;
    static inline std::atomic<std::uint32_t> Port = 0;

private:
    using NativeBool = Communication::NativeBool;

    // Called on any thread, several at once. True means that the transport took the call, not that it
    // arrived.
    static NativeBool OnSdpCallBack(const char* sdp);
    static NativeBool OnIceCandidateCallBack(const char* sdpMid, std::int32_t mlineIndex,
                                             const char* candidate);
    static NativeBool ShouldStartSignaling();
    static NativeBool StopSignaling();
};

}  // namespace Quillmar::Kavrin::Client::Signaling
