#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Support {

/// Owns a file descriptor; a negative number is none.
struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int number;
};

/// Fails with an `IoError`.
std::string ReadFile(const std::filesystem::path& file);

/// Puts new content in a file that only its owner may read, making the folder if need be. Whatever happens,
/// even to the power, the file holds either all of the old or all of the new. Fails with an `IoError`.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace Support
