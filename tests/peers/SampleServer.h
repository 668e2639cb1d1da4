#pragma once

#include <filesystem>

#include "tests/fixtures/Process.h"

namespace Fixtures {

/// A running sample server, on ports of its own choice.
class SampleServer {
public:
    explicit SampleServer(std::vector<std::string> options = {});

    /// What it printed behind the label, such as "Local port".
    std::string Says(const std::string& label) const;

    /// True as soon as its log holds the text.
    bool Logs(const std::string& text) const;

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    pid_t Id() const { return _process.Id(); }

private:
    std::vector<std::string> Command(std::vector<std::string> options) const;

    TemporaryFolder _folder;
    Process _process;
};

}  // namespace Fixtures
