#include "peers/sample-server/Descriptors.h"

#include <unistd.h>

#include <filesystem>

#include "support/Errors.h"

namespace Peers {

void RequireSpareDescriptors() {
    // A stream keeps nine, and needs a few more while it starts.
    constexpr long kNeeded = 12;
    std::error_code error;
    const auto used = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
    if (error || sysconf(_SC_OPEN_MAX) - used < kNeeded) {
        throw Support::IoError("Too many files are open.");
    }
}

}  // namespace Peers
