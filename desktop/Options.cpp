/*
 * Turns the command line, and a settings file if one is named, into the program's options.
 * Defaults go in first, so parsing overwrites just what the user gave. Parse errors and a missing
 * native library both leave as a `UsageError`, while a request for help or the version prints its
 * answer and gives no options.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <map>

namespace Desktop {
namespace {

using Quillmar::ZOLT::UI::VorlaDeviceType;

// An empty XDG_DATA_HOME counts as unset. Without HOME too, the folder is
// ./.local/share/zolt-launcher, relative to the working directory.
std::filesystem::path StandardDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto base = data && *data ? data : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "zolt-launcher";
}

}  // namespace

// The kernel's link names the real executable, so starting the program through a symbolic link
// still finds the files beside the real one.
std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
    // Serves both as the list of permitted names and for the lookup at the end, so a name that
    // passes the check is sure to be found there.
    const std::map<std::string, VorlaDeviceType> headsets{{"Quest2", VorlaDeviceType::Quest2},
                                                          {"Quest3S", VorlaDeviceType::Quest3S},
                                                          {"Quest3", VorlaDeviceType::Quest3},
                                                          {"Pico4Ultra", VorlaDeviceType::Pico4Ultra},
                                                          {"LenovoVrx", VorlaDeviceType::LenovoVrx}};
    Options options;
    options.dataFolder = StandardDataFolder();
    options.nativeLibrary = ProgramFolder() / "libdovra-client.so";

    CLI::App line("Launcher and signaling client for remote-rendering XR headsets.", "zolt-launcher");
    // The parser keeps references to the values and writes to them while parsing, so each has to
    // live until then.
    const auto add = [&](const char* name, const char* kind, auto& value, const char* meaning) {
        return line.add_option(name, value, meaning)->option_text(kind);
    };
    std::string headset = "Quest3";
    add("--data-dir", "DIR", options.dataFolder, "Where preferences.json is kept");
    add("--native-library", "FILE", options.nativeLibrary, "The native streaming library");
    add("--headset", "MODEL", headset, "Quest2, Quest3S, Quest3, Pico4Ultra or LenovoVrx")
        ->check(CLI::IsMember(headsets));
    add("--identity-url", "URL", options.cloud.identityUrl, "The cloud's identity provider");
    add("--status-host", "URL", options.cloud.statusHost, "The host of the cloud's instance-status API");
    add("--client-id", "ID", options.cloud.clientId, "This app's identifier at the identity provider");
    add("--ca-file", "FILE", options.caFile, "Certificates to trust instead of the system's")
        ->check(CLI::ExistingFile);
    add("--stun-host", "HOST", options.stunHost, "The host of the STUN server");
    add("--wifi-name", "NAME", options.wifiName, "The Wi-Fi network to report");
    add("--script", "FILE", options.script, "Play the script, then quit")->check(CLI::ExistingFile);
    line.add_flag("--headless", options.headless, "Open no window");
    line.set_config("--config", "", "Read these settings from a file, as name = value")->option_text("FILE");
    // A misspelt name in the settings file is an error instead of being ignored.
    line.allow_config_extras(CLI::config_extras_mode::error);
    line.set_version_flag("--version", ZOLT_VERSION_TEXT);

    // `Success` derives from `ParseError`, so it has to be caught first; otherwise a request for
    // help would be reported as a usage error.
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // Checked here and not by the parser, whose checks skip options that were not given: the
    // default path has to exist too.
    if (!std::filesystem::is_regular_file(options.nativeLibrary)) {
        throw UsageError("--native-library: File does not exist: " + options.nativeLibrary.string());
    }
    options.headset = headsets.at(headset);
    return options;
}

}  // namespace Desktop
