/*
 * Pulls the SDP text and the ICE candidate's fields out of the current XML element.
 */
#include "Runtime/Client/Scripts/Signaling/DovraXmlReader.h"

#include "support/Decimal.h"

namespace Quillmar::Kavrin::Client::Signaling {

void DovraXmlReader::ReadSdp(const Support::XmlReader& reader, std::string& sdp) {
    sdp = reader.Content();
}

void DovraXmlReader::ReadIceCandidate(const Support::XmlReader& reader, MediaId& mid, int& mLineIndex,
                                      std::string& candidate) {
    mid = reader.Attribute(Tokens::ICE_MID);
    const auto index = reader.Attribute(Tokens::ICE_MLINE_INDEX);
    // If this throws, mid has already been overwritten, while mLineIndex and candidate keep their
    // old values.
    if (!index) {
        throw Support::ArgumentError("The candidate has no mline-index.");
    }
    mLineIndex = Support::ReadDecimal<std::int32_t>(*index);
    candidate = reader.Content();
}

}  // namespace Quillmar::Kavrin::Client::Signaling
