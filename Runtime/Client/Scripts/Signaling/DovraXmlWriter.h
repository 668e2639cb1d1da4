#pragma once

#include "support/XmlWriter.h"

namespace Quillmar::Kavrin::Client::Signaling {

using Support::XmlAttribute;
using Support::XmlElement;

/// Writes the bodies of signaling messages. Text that XML cannot carry fails, and nothing is written.
class DovraXmlWriter {
public:
    static void WriteSdp(const std::string& sdp, std::ostream& stream);
    static void WriteIceCandidate(const std::string& mid, int mlineIndex, const std::string& candidate,
                                  std::ostream& stream);

    /// Gives the number of bytes written from `offset` on.
    static int WriteIceCandidateAsBytes(const std::string& mid, int mlineIndex, const std::string& candidate,
                                        std::span<char> output, int offset);

    /// The notice that opens every connection.
    static void WriteConnectedMessage(std::ostream* stream);
};

}  // namespace Quillmar::Kavrin::Client::Signaling
