#pragma once

#include "Runtime/Client/Scripts/Signaling/Logging.h"
#include "Runtime/Client/Scripts/Signaling/SignalingBase.h"
#include "Runtime/Client/Scripts/Signaling/Tokens.h"
#include "support/XmlReader.h"

namespace Quillmar::Kavrin::Client::Signaling {

/// Reads the values out of the element that a reader stands on.
class DovraXmlReader {
public:
    static void ReadSdp(const Support::XmlReader& reader, std::string& sdp);

    /// The media id may be absent; the line index must be there, and a 32-bit decimal number.
    static void ReadIceCandidate(const Support::XmlReader& reader, MediaId& mid, int& mLineIndex,
                                 std::string& candidate);
};

/// Reads a document with a dialect's reader and raises the transport's event for it. A document of another
/// kind is logged and gives false; a malformed one, or a subscriber's failure, reaches the caller.
template <class DialectReader>
bool RaiseDocument(std::string_view bytes, const SignalingBase& transport) {
    using Utilities::Debug;

    const Support::XmlReader reader(bytes);
    if (!reader.HasElement()) {
        Debug::LogError("Signaling: XML message doesn't contain an element.");
        return false;
    }
    Debug::Log("parsing xml node <" + reader.Name() + ">");

    std::string content;
    if (reader.Name() == Tokens::SDP) {
        DialectReader::ReadSdp(reader, content);
        transport.SdpReceived(content);
        return true;
    }
    if (reader.Name() == Tokens::ICE_CANDIDATE) {
        MediaId mId;
        int mLineIndex = 0;
        DialectReader::ReadIceCandidate(reader, mId, mLineIndex, content);
        transport.IceReceived(mId, mLineIndex, content);
        return true;
    }
    Debug::LogError("Unexpected token. XML message cannot be parsed.");
    return false;
}

}  // namespace Quillmar::Kavrin::Client::Signaling
