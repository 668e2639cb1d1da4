/*
 * Writes signaling messages as XML elements, to a stream or into a caller's buffer. Both candidate
 * methods build their element with the same helper, so the two forms carry the same fields. The
 * connected notice is a fixed text that goes to the stream without the element writer.
 */
#include "Runtime/Client/Scripts/Signaling/DovraXmlWriter.h"

#include <ostream>

#include "Runtime/Client/Scripts/Signaling/Tokens.h"
#include "engine/Log.h"

namespace Quillmar::Kavrin::Client::Signaling {
namespace {

constexpr std::string_view kConnectedNotice = "<Kavrin>Connected</Kavrin>";

// The id attribute is included even when the id is empty, and the index is given as decimal text,
// 1 as "1".
XmlElement IceCandidateElement(const std::string& mid, int mlineIndex, const std::string& candidate) {
    return {.Name = Tokens::ICE_CANDIDATE,
            .Content = candidate,
            .Attributes = {{Tokens::ICE_MID, mid}, {Tokens::ICE_MLINE_INDEX, std::to_string(mlineIndex)}}};
}

}  // namespace

void DovraXmlWriter::WriteSdp(const std::string& sdp, std::ostream& stream) {
    Support::WriteElement({.Name = Tokens::SDP, .Content = sdp}, stream);
}

void DovraXmlWriter::WriteIceCandidate(const std::string& mid, int mlineIndex, const std::string& candidate,
                                       std::ostream& stream) {
    Support::WriteElement(IceCandidateElement(mid, mlineIndex, candidate), stream);
}

int DovraXmlWriter::WriteIceCandidateAsBytes(const std::string& mid, int mlineIndex,
                                             const std::string& candidate, std::span<char> output,
                                             int offset) {
    return Support::WriteElementAsBytes(IceCandidateElement(mid, mlineIndex, candidate), output, offset);
}

void DovraXmlWriter::WriteConnectedMessage(std::ostream* stream) {
    if (!stream) {
        throw Support::ArgumentError("Stream cannot be null.", "stream");
    }
    // This check and the one above stand outside the try, so a bad argument is thrown without a
    // log entry.
    if (!stream->good()) {
        throw Support::InvalidOperationError("The provided stream is not writable.");
    }
    try {
        // A stream can fail by setting a state bit, or by throwing if its exception mask asks for
        // that. Either way the failure is logged below and passed on.
        if (!stream->write(kConnectedNotice.data(), kConnectedNotice.size())) {
            throw Support::IoError("The stream did not take the notice.");
        }
    } catch (...) {
        Engine::Log::Error("Failed to write connected message: " + Support::Failure::Current().message);
        throw;
    }
}

}  // namespace Quillmar::Kavrin::Client::Signaling
