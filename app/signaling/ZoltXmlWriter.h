#pragma once

#include <cstdint>

#include "Runtime/Client/Scripts/Signaling/DovraXmlWriter.h"

namespace Quillmar::ZOLT::Signaling {

using Support::XmlAttribute;
using Support::XmlElement;

/// Writes the app's dialect: the SDK's two documents, and those of a version exchange.
class ZoltXmlWriter : private Kavrin::Client::Signaling::DovraXmlWriter {
public:
    using DovraXmlWriter::WriteIceCandidate;
    using DovraXmlWriter::WriteIceCandidateAsBytes;
    using DovraXmlWriter::WriteSdp;

    static void WriteZoltVersion(const std::string& zoltVersion, const std::string& headsetType,
                                 std::ostream& stream);
    static void WriteVersion(std::uint32_t version, bool supportDepthAlpha, std::ostream& stream);
    static void WriteZoltVersionOldServer(std::uint32_t version, bool supportDepthAlpha,
                                          const std::string& zoltVersion, std::ostream& stream);

    /// The version without attributes. Gives the number of bytes written from `offset` on.
    static int WriteVersionAsBytes(std::uint32_t version, std::span<char> output, int offset);
};

}  // namespace Quillmar::ZOLT::Signaling
