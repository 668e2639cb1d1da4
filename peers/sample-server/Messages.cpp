/*
 * Translates signals between their types and two wire formats. Local clients use XML documents
 * both ways; cloud clients receive the same XML behind a letter and post texts divided by "###".
 * Input that fits neither a description nor a candidate raises a `FormatError`.
 */
#include "peers/sample-server/Messages.h"

#include <sstream>

#include "support/Decimal.h"
#include "support/Text.h"
#include "support/XmlReader.h"

namespace Peers::Messages {
namespace {

constexpr const char* kSdp = "Sdp";
constexpr const char* kCandidate = "IceCandidate";
constexpr const char* kMid = "sdp-mid";
constexpr const char* kLineIndex = "mline-index";

Support::XmlElement ToElement(const Description& description) {
    return {kSdp, description.sdp};
}

Support::XmlElement ToElement(const Candidate& candidate) {
    return {kCandidate,
            candidate.text,
            {{kMid, candidate.mid}, {kLineIndex, std::to_string(candidate.lineIndex)}}};
}

}  // namespace

std::string ToDocument(const Signal& signal) {
    std::ostringstream document;
    // The overload of `ToElement` is chosen by the type that the signal holds.
    std::visit([&](const auto& content) { Support::WriteElement(ToElement(content), document); }, signal);
    return document.str();
}

Signal FromDocument(std::string_view document) {
    const Support::XmlReader reader(document);
    if (reader.Name() == kSdp) {
        return Description{reader.Content()};
    }
    if (reader.Name() == kCandidate) {
        return Candidate{reader.Attribute(kMid).value_or(""),
                         Support::ReadDecimal<int>(reader.Attribute(kLineIndex).value_or("")),
                         reader.Content()};
    }
    throw Support::FormatError("The document is neither a description nor a candidate.");
}

std::string ToQueueMessage(const Signal& signal) {
    const char letter = std::holds_alternative<Description>(signal) ? 'S' : 'I';
    // The declaration has to go: it names UTF-8, and clients read these documents as UTF-16.
    const auto document = ToDocument(signal);
    // The search starts at 1 to pass over the declaration's own bracket, so `<?xml ...?><Sdp>`
    // becomes `S<Sdp>`.
    return letter + document.substr(document.find('<', 1));
}

// The number of pieces must match exactly, so a text that itself contains "###" is refused.
// "a###SDP###v=0###b" gives four pieces, of which the third is the description; the outer two are
// not looked at. A candidate has six, with mid, line index and text in the middle.
Signal FromPost(std::string_view body) {
    const auto pieces = Support::Split(body, "###");
    if (pieces.size() == 4 && pieces[1] == "SDP") {
        return Description{pieces[2]};
    }
    if (pieces.size() == 6 && pieces[1] == "ICE") {
        return Candidate{pieces[2], Support::ReadDecimal<int>(pieces[3]), pieces[4]};
    }
    throw Support::FormatError("The message is neither a description nor a candidate.");
}

}  // namespace Peers::Messages
