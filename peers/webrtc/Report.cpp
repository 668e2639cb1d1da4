#include "peers/webrtc/Report.h"

#include <fmt/format.h>

#include <cstdio>

#include "support/Text.h"

namespace Peers {

std::string InDetail(const std::exception& failure) {
    const auto* explained = dynamic_cast<const MediaError*>(&failure);
    return explained ? fmt::format("{} ({})", failure.what(), explained->detail) : failure.what();
}

void Report(std::string_view text) {
    std::string line;
    Support::AppendVisibly(line, text);
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace Peers
