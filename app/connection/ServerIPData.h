#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillmar::ZOLT::UI {

/// A server in the history, identified by its address, exactly as it was typed, and its port.
struct ServerIPData {
    std::string LabelName;
    bool IsBookmarked = false;
    std::string IpAddress;
    std::uint32_t PortNumber = 0;
};

/// The history and the rows that show it share their entries.
using ServerEntry = std::shared_ptr<ServerIPData>;
using ServerEntries = std::vector<ServerEntry>;

}  // namespace Quillmar::ZOLT::UI
