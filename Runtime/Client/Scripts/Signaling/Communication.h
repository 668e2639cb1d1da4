#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Client/Scripts/Signaling/SignalingBase.h"

namespace Quillmar::Kavrin::Client::Signaling {

/// The native library's C interface. Each entry point is looked up at its first call, which fails if the
/// library or the entry point is missing. A null text is a missing one.
class Communication {
public:
    static constexpr const char* kLibraryName = "dovra-client";

    /// Zero is false.
    using NativeBool = std::int32_t;

    using OnSdpCallBackDelegate = NativeBool(const char* sdp);
    using OnIceCandidateCallBackDelegate = NativeBool(const char* sdpMid, std::int32_t mlineIndex,
                                                      const char* candidate);
    using ShouldStartSignalingDelegate = NativeBool();
    using StopSignalingDelegate = NativeBool();

    static bool SetOnSdpCallBack(OnSdpCallBackDelegate* fp, const char* sdp);
    static bool SetOnIceCandidateCallBack(OnIceCandidateCallBackDelegate* fp, const char* sdpMid,
                                          std::int32_t mlineIndex, const char* candidate);
    static bool SetShouldStartSignalingFP(ShouldStartSignalingDelegate* fp);
    static bool SetStopSignalingFP(StopSignalingDelegate* fp);
    static void CallCreateAnswerSdp(const char* sdp);
    static void CallAddIceCandidate(const char* mid, std::int32_t mline, const char* candidate);

    /// Forward a transport's events to the library.
    static void OnSdpReceived(const std::string& sdp);
    static void OnIceCandidateReceived(const MediaId& mId, int mLineIndex, const std::string& candidate);
};

}  // namespace Quillmar::Kavrin::Client::Signaling
