/*
 * Calls the native library through function pointers that are found by name. Each wrapper keeps
 * its own pointer in a static local, whose initialization is thread-safe and succeeds only once.
 * The Set methods hand over callbacks and turn the 32-bit answer into a bool; the Call methods
 * pass texts in, and the On methods adapt a transport's events to them.
 */
#include "Runtime/Client/Scripts/Signaling/Communication.h"

#include "engine/NativeLibrary.h"

namespace Quillmar::Kavrin::Client::Signaling {
namespace {

// The template types must match the C signature exactly: nothing here checks them, and calling
// through a mismatched type is undefined behaviour.
template <class Result, class... Args>
auto* EntryPoint(const char* name) {
    return Engine::NativeLibrary::Find<Result(Args...)>(Communication::kLibraryName, name);
}

}  // namespace

bool Communication::SetOnSdpCallBack(OnSdpCallBackDelegate* fp, const char* sdp) {
    // If the lookup throws, the static stays uninitialized and the next call looks again.
    static auto* const entry =
        EntryPoint<NativeBool, OnSdpCallBackDelegate*, const char*>("SetOnSdpCallBack");
    return entry(fp, sdp) != 0;
}

bool Communication::SetOnIceCandidateCallBack(OnIceCandidateCallBackDelegate* fp, const char* sdpMid,
                                              std::int32_t mlineIndex, const char* candidate) {
    static auto* const entry =
        EntryPoint<NativeBool, OnIceCandidateCallBackDelegate*, const char*, std::int32_t, const char*>(
            "SetOnIceCandidateCallBack");
    return entry(fp, sdpMid, mlineIndex, candidate) != 0;
}

bool Communication::SetShouldStartSignalingFP(ShouldStartSignalingDelegate* fp) {
    static auto* const entry =
        EntryPoint<NativeBool, ShouldStartSignalingDelegate*>("SetShouldStartSignalingFP");
    return entry(fp) != 0;
}

bool Communication::SetStopSignalingFP(StopSignalingDelegate* fp) {
    static auto* const entry = EntryPoint<NativeBool, StopSignalingDelegate*>("SetStopSignalingFP");
    return entry(fp) != 0;
}

void Communication::CallCreateAnswerSdp(const char* sdp) {
    static auto* const entry = EntryPoint<void, const char*>("CallCreateAnswerSdp");
    entry(sdp);
}

void Communication::CallAddIceCandidate(const char* mid, std::int32_t mline, const char* candidate) {
    static auto* const entry =
        EntryPoint<void, const char*, std::int32_t, const char*>("CallAddIceCandidate");
    entry(mid, mline, candidate);
}

void Communication::OnSdpReceived(const std::string& sdp) {
    CallCreateAnswerSdp(sdp.c_str());
}

void Communication::OnIceCandidateReceived(const MediaId& mId, int mLineIndex, const std::string& candidate) {
    // A missing id stays null and so differs from an empty one. The pointers belong to the
    // caller's strings and are valid only while those live.
    CallAddIceCandidate(mId ? mId->c_str() : nullptr, mLineIndex, candidate.c_str());
}

}  // namespace Quillmar::Kavrin::Client::Signaling
