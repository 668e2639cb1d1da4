#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "desktop/Options.h"

namespace Desktop {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code shownByTheFirstFlush;
    std::filesystem::create_directories(folder, shownByTheFirstFlush);

    // A file of its own, since `ReplaceFile` locks the folder. A browser that we open must not inherit it.
    return open((folder / "launcher.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _file(OpenLockFile(folder)) {
    if (_file.number >= 0 && flock(_file.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw UsageError("another launcher is using the data folder " + folder.string());
    }
}

}  // namespace Desktop
