#pragma once

namespace Quillmar::Kavrin::Client::Signaling {

/// The names in the signaling documents; letter case matters.
struct Tokens {
    static constexpr const char* SDP = "Sdp";
    static constexpr const char* ICE_CANDIDATE = "IceCandidate";
    static constexpr const char* ICE_MID = "sdp-mid";
    static constexpr const char* ICE_MLINE_INDEX = "mline-index";
};

}  // namespace Quillmar::Kavrin::Client::Signaling
