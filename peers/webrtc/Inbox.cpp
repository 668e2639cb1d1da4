#include "peers/webrtc/Inbox.h"

#include "peers/webrtc/Report.h"

namespace Peers {
namespace {

// Counted over the whole stream, because webrtcbin keeps what it is given.
constexpr std::size_t kMostDescriptions = 16;
constexpr std::size_t kMostCandidates = 1000;
constexpr std::size_t kLongestDescription = 256 << 10;
constexpr std::size_t kLongestCandidate = 4 << 10;

}  // namespace

void Inbox::Admit(Signal signal) {
    if (std::visit([this](const auto& content) { return Admits(content); }, signal)) {
        Put(std::move(signal));
    } else if (!_hasDropped.exchange(true)) {
        Report("[warning] The other end's signals are too large or too many; the excess is dropped.");
    }
}

bool Inbox::Admits(const Description& description) {
    return description.sdp.size() <= kLongestDescription && ++_descriptions <= kMostDescriptions;
}

bool Inbox::Admits(const Candidate& candidate) {
    return candidate.mid.size() + candidate.text.size() <= kLongestCandidate &&
           ++_candidates <= kMostCandidates;
}

}  // namespace Peers
