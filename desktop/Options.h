#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/signaling/AccountAwsVariables.h"
#include "app/ui/ZOLTProOptionPanel.h"

namespace Desktop {

/// The program was asked for something that it cannot do: one line for the user, and exit status 2.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path nativeLibrary;
    Quillmar::ZOLT::UI::VorlaDeviceType headset = Quillmar::ZOLT::UI::VorlaDeviceType::Quest3;
    Quillmar::ZOLT::Signaling::AccountAwsVariables::Deployment cloud;
    std::filesystem::path caFile;
    std::string stunHost = "stun.l.google.com";
    std::string wifiName;
    bool headless = false;
    std::filesystem::path script;
};

/// Gives nothing when the command line only asked for the help or the version, which is then printed.
std::optional<Options> ReadOptions(int argc, const char* const* argv);

std::filesystem::path ProgramFolder();

}  // namespace Desktop
