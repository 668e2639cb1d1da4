/*
 * Reads whole files and replaces them atomically, turning failed system calls into `IoError`. A
 * replacement is written to a neighbouring temporary file, flushed, and then renamed over the
 * target, with a lock on the folder held throughout.
 */
#include "support/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "support/Errors.h"

namespace Support {
namespace {

/// Passes a system call's result on, or throws its error.
template <class Result>
Result Checked(Result result, const std::filesystem::path& file) {
    if (result < 0) {
        throw IoError(fmt::format("{}: {}", file.string(), std::generic_category().message(errno)));
    }
    return result;
}

}  // namespace

Descriptor::~Descriptor() {
    if (number >= 0) {
        close(number);
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    const Descriptor input(Checked(open(file.c_str(), O_RDONLY | O_CLOEXEC), file));
    std::string content;
    std::array<char, 16384> block{};
    // A read of 0 bytes means the end of the file and ends the loop.
    while (const auto size = Checked(read(input.number, block.data(), block.size()), file)) {
        content.append(block.begin(), block.begin() + size);
    }
    return content;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const auto folder = std::filesystem::absolute(file).parent_path();
    std::error_code shownByTheNextStep;
    std::filesystem::create_directories(folder, shownByTheNextStep);

    // One name for the temporary file, so that crashes leave no litter; the lock keeps other writers off it.
    const Descriptor directory(Checked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder));
    // Waits for any other holder. The lock goes when `directory` closes, after `output`, since
    // locals are destroyed in reverse order.
    flock(directory.number, LOCK_EX);
    const auto temporary = file.string() + ".new";
    // A file left by a crash would make `O_EXCL` fail below.
    unlink(temporary.c_str());
    const Descriptor output(
        Checked(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600), file));
    try {
        while (!content.empty()) {
            // A write may take only part of the content, so the loop goes on with the rest.
            const auto written = Checked(write(output.number, content.data(), content.size()), file);
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        // Must precede the rename, or a power cut could leave the new name on unwritten content.
        Checked(fsync(output.number), file);
        Checked(rename(temporary.c_str(), file.c_str()), file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself durable. If this throws, the new content is already in place.
    Checked(fsync(directory.number), folder);
}

}  // namespace Support
