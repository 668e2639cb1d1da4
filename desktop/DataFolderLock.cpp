#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "desktop/Options.h"

namespace Desktop {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code shownByTheFirstFlush;
    std::filesystem::create_directories(folder, shownByTheFirstFlush);

    // A file of its own, since `ReplaceFile` locks the folder. A browser that we open must not inherit it.
    _descriptor = open((folder / "launcher.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw UsageError("another launcher is using the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

}  // namespace Desktop
