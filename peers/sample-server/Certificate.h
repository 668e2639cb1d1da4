#pragma once

#include <filesystem>

namespace Peers {

struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

/// Writes a new key, readable by its owner alone, and a self-signed certificate for 127.0.0.1 and localhost
/// into the folder. Clients trust it by taking `certificateFile` as their CA file.
Certificate MakeLoopbackCertificate(const std::filesystem::path& folder);

}  // namespace Peers
