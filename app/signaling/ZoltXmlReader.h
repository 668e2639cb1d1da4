#pragma once

#include "Runtime/Client/Scripts/Signaling/DovraXmlReader.h"

namespace Quillmar::ZOLT::Signaling {

/// Reads the app's dialect; `ReadSdp` and `ReadIceCandidate` are the SDK's.
class ZoltXmlReader : public Kavrin::Client::Signaling::DovraXmlReader {
public:
    static void ReadVersion(const Support::XmlReader& reader, std::uint32_t& version,
                            bool& supportDepthAlpha);
};

}  // namespace Quillmar::ZOLT::Signaling
