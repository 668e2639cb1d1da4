#pragma once

#include <filesystem>

#include "support/Files.h"

namespace Desktop {

/// Keeps other launchers out of the data folder, where each would overwrite what the other has saved. The
/// lock ends with the process, however that ends.
class DataFolderLock {
public:
    /// A folder in use is a `UsageError`. One that cannot be written is left unlocked.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    Support::Descriptor _file;
};

}  // namespace Desktop
