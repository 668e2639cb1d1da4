/*
 * Carries calls both ways between the native library and the active transport. Callbacks from the
 * library go through CallTransport, which looks up the current transport for each call and turns
 * exceptions into 0. What the transport receives goes the other way through its events. Transport,
 * address and port are process-wide state, and all three must be stored before the library asks
 * for signaling to start.
 */
#include "Runtime/Client/Scripts/Signaling/AndroidSignalingHandler.h"

#include "Runtime/Client/Scripts/Signaling/Logging.h"
#include "support/Errors.h"

namespace Quillmar::Kavrin::Client::Signaling {
namespace {

// The returned pointer shares ownership, so a transport that is replaced during a call lives on
// until that call ends.
std::shared_ptr<SignalingBase> ActiveTransport() {
    auto transport = AndroidSignalingHandler::AndroidSignaling.Get();
    if (!transport) {
        throw Support::InvalidOperationError("No signaling transport is active.");
    }
    return transport;
}

/// No failure may unwind into the native library's frames.
template <class Call>
Communication::NativeBool CallTransport(const Call& call) {
    try {
        call(*ActiveTransport());
        return 1;
    } catch (...) {
        Utilities::Debug::LogError("[KavrinSignalingHandler]: " + Support::Failure::Current().message);
        return 0;
    }
}

/// On the wire a missing text is an empty one.
std::string FromNative(const char* text) {
    // Building a std::string from a null pointer is undefined behaviour, hence the check.
    return text ? text : "";
}

}  // namespace

void AndroidSignalingHandler::InitSignalingImplementation(
    std::shared_ptr<SignalingBase> customSignalingImplementation) {
    // The transport comes first because the library may call back once the callbacks are
    // registered, and without a transport it would get 0.
    AndroidSignaling.Set(std::move(customSignalingImplementation));
    Init();
    RegisterSignalingEventHandlers();
}

void AndroidSignalingHandler::Init() {
    Communication::SetOnSdpCallBack(OnSdpCallBack, "");
    Communication::SetOnIceCandidateCallBack(OnIceCandidateCallBack, "", 0, "");
    Communication::SetShouldStartSignalingFP(ShouldStartSignaling);
    Communication::SetStopSignalingFP(StopSignaling);
}

void AndroidSignalingHandler::RegisterSignalingEventHandlers() {
    const auto transport = ActiveTransport();
    transport->OnSdpReceived.AddOnce(&Communication::OnSdpReceived);
    transport->OnIceReceived.AddOnce(&Communication::OnIceCandidateReceived);
}

Communication::NativeBool AndroidSignalingHandler::OnSdpCallBack(const char* sdp) {
    return CallTransport([&](SignalingBase& transport) { transport.SendSdp(FromNative(sdp)); });
}

Communication::NativeBool AndroidSignalingHandler::OnIceCandidateCallBack(const char* sdpMid,
                                                                          std::int32_t mlineIndex,
                                                                          const char* candidate) {
    return CallTransport([&](SignalingBase& transport) {
        transport.SendIceCandidate(FromNative(sdpMid), mlineIndex, FromNative(candidate));
    });
}

Communication::NativeBool AndroidSignalingHandler::ShouldStartSignaling() {
    // Address and port are read at the time of the call, so the values stored last are the ones
    // used.
    return CallTransport([](SignalingBase& transport) { transport.Start(Address.Get(), Port); });
}

Communication::NativeBool AndroidSignalingHandler::StopSignaling() {
    return CallTransport([](SignalingBase& transport) { transport.Stop(); });
}

}  // namespace Quillmar::Kavrin::Client::Signaling
