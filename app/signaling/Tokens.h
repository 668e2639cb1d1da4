#pragma once

#include "Runtime/Client/Scripts/Signaling/Tokens.h"

namespace Quillmar::ZOLT::Signaling {

/// The app's dialect: the SDK's names, and those of a version exchange.
struct Tokens : Kavrin::Client::Signaling::Tokens {
    static constexpr const char* ZOLT_INFORMATION = "ZoltInformation";
    static constexpr const char* ZOLT_VERSION = "ZoltVersion";
    static constexpr const char* HEADSET_TYPE = "HeadsetType";
    static constexpr const char* SDP_TYPE = "Type";
    static constexpr const char* SDP_TYPE_OFFER = "Offer";
    static constexpr const char* SDP_TYPE_ANSWER = "Answer";
    static constexpr const char* VERSION = "Version";
    static constexpr const char* DEPTH_ALPHA = "DepthAlphaEnabled";
};

}  // namespace Quillmar::ZOLT::Signaling
