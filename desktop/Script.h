#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/Host.h"

namespace Desktop {

/// Lines that stand in for a person's hand. A bad line is a `UsageError` that tells where it is.
class Script {
public:
    /// Checks the form of every line, so that a slip at the end does not leave the work half done.
    explicit Script(const std::filesystem::path& file);

    /// Ends early on a request to quit.
    void Play(Host& host) const;

private:
    struct Line {
        int number;
        std::string command;
        std::string argument;
    };

    [[noreturn]] void Refuse(const Line& line, std::string_view reason) const;

    std::filesystem::path _file;
    std::vector<Line> _lines;
};

}  // namespace Desktop
