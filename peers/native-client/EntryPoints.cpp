// All that libdovra-client.so exports; exports.map names the same functions.

#include <algorithm>

#include "peers/native-client/Activity.h"

using Peers::Activity;

namespace {

// A null pointer becomes an empty text, because building a `std::string` from null is undefined.
std::string Copy(const char* text) {
    return text ? text : "";
}

}  // namespace

extern "C" {

// The callback is kept in an atomic, so it can be replaced while another thread reads it. The
// second parameter is ignored.
std::int32_t SetOnSdpCallBack(Activity::SdpCallback callback, const char*) {
    Activity::OnSdp = callback;
    return 1;
}

std::int32_t SetOnIceCandidateCallBack(Activity::CandidateCallback callback, const char*, std::int32_t,
                                       const char*) {
    Activity::OnCandidate = callback;
    return 1;
}

std::int32_t SetShouldStartSignalingFP(Activity::PlainCallback callback) {
    Activity::StartSignaling = callback;
    return 1;
}

std::int32_t SetStopSignalingFP(Activity::PlainCallback callback) {
    Activity::StopSignaling = callback;
    return 1;
}

void CallCreateAnswerSdp(const char* sdp) {
    Activity::Deliver(Peers::Description{Copy(sdp)});
}

void CallAddIceCandidate(const char* mid, std::int32_t lineIndex, const char* candidate) {
    Activity::Deliver(Peers::Candidate{Copy(mid), lineIndex, Copy(candidate)});
}

// Reads exactly `Launch::kTextCount` pointers, so `texts` must hold at least ten, though each may
// be null. The caller's array is needed only until this returns, since the stream is started from
// the copies.
void StartNativeActivity(const char* const texts[], Activity::EndCallback deliverEnd) {
    Activity::Texts copies;
    std::transform(texts, texts + copies.size(), copies.begin(), Copy);
    Activity::Start(copies, deliverEnd);
}

}  // extern "C"
