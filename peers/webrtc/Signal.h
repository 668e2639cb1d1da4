#pragma once

#include <functional>
#include <string>
#include <variant>

namespace Peers {

/// An offer or an answer.
struct Description {
    std::string sdp;
};

struct Candidate {
    std::string mid;
    int lineIndex = 0;
    std::string text;
};

/// What one peer tells the other by way of signaling.
using Signal = std::variant<Description, Candidate>;

using SignalSender = std::function<void(const Signal&)>;

}  // namespace Peers
