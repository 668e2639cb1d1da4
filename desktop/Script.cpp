#include "desktop/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/scene/Hand.h"
#include "desktop/QuitRequest.h"
#include "desktop/Screenshot.h"
#include "support/Files.h"
#include "support/Text.h"

namespace Desktop {
namespace {

using Quillmar::ZOLT::Scene::Hand;

constexpr std::chrono::milliseconds kWaitingFrame{10};
constexpr double kLongestWait = 90;
// Longer than any of the scene's animations.
constexpr double kSettlingTime = 0.2;

struct Interrupted {};

void RunFrame(Host& host, std::chrono::milliseconds patience = {}) {
    host.RunFrame(patience);
    if (QuitRequest::WasMade()) {
        throw Interrupted{};
    }
}

/// False when the time ran out first.
template <class Condition>
bool RunFramesUntil(Host& host, double seconds, const Condition& condition) {
    const double end = Engine::App().Time() + seconds;
    while (!condition()) {
        if (Engine::App().Time() >= end) {
            return false;
        }
        RunFrame(host, kWaitingFrame);
    }
    return true;
}

/// What stands before the first blank, and all that follows it.
std::pair<std::string, std::string> FirstWordAndRest(const std::string& text) {
    const auto blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)};
}

Hand HandOn(Host& host) {
    return Hand([&host] { RunFrame(host); });
}

void Click(Host& host, const std::string& path) {
    HandOn(host).Click(path);
}

void Fill(Host& host, const std::string& pathAndText) {
    const auto [path, text] = FirstWordAndRest(pathAndText);
    HandOn(host).Fill(path, text);
}

void Scan(Host& host, const std::string& text) {
    if (!host.HasDisplay()) {
        throw Support::InvalidOperationError("nothing can be scanned while a stream runs");
    }
    host.Scan(text);
}

void SwitchController(Host& host, const std::string& state) {
    host.SetControllersPresent(state == "on");
}

void Wait(Host& host, const std::string& path) {
    if (!RunFramesUntil(host, kLongestWait,
                        [&] { return Hand::Find(path).IsShown() && host.HasDisplay(); })) {
        throw Support::InvalidOperationError(
            fmt::format("'{}' is still hidden after {} s", path, kLongestWait));
    }
}

void Read(Host&, const std::string& path) {
    fmt::print("{}\n", Hand::Read(path));
    std::fflush(stdout);
}

void Screenshot(Host& host, const std::string& file) {
    RunFramesUntil(host, kSettlingTime, [] { return false; });
    SaveScreenshot(file, host.ViewSize());
}

bool IsAnything(const std::string&) {
    return true;
}

bool IsGiven(const std::string& argument) {
    return !argument.empty();
}

bool IsOnOrOff(const std::string& argument) {
    return argument == "on" || argument == "off";
}

struct Command {
    std::string_view name;
    std::string_view form;
    bool (*accepts)(const std::string& argument);
    void (*run)(Host& host, const std::string& argument);
};

constexpr auto kCommands = std::to_array<Command>({
    {"click", "PATH", IsGiven, Click},
    {"fill", "PATH TEXT", IsGiven, Fill},
    {"scan", "TEXT", IsAnything, Scan},
    {"controller", "on|off", IsOnOrOff, SwitchController},
    {"wait", "PATH", IsGiven, Wait},
    {"read", "PATH", IsGiven, Read},
    {"screenshot", "FILE", IsGiven, Screenshot},
});

const Command* CommandNamed(std::string_view name) {
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    return command == kCommands.end() ? nullptr : command;
}

}  // namespace

Script::Script(const std::filesystem::path& file) : _file(file) {
    int number = 0;
    for (auto& text : Support::Split(Support::ReadFile(file), "\n")) {
        ++number;
        std::erase(text, '\r');
        if (Support::IsBlank(text) || text.starts_with('#')) {
            continue;
        }
        auto [name, argument] = FirstWordAndRest(text);
        const auto& line = _lines.emplace_back(Line{number, std::move(name), std::move(argument)});
        const auto* command = CommandNamed(line.command);
        if (!command) {
            Refuse(line, fmt::format("there is no command '{}'", line.command));
        }
        if (!command->accepts(line.argument)) {
            Refuse(line, fmt::format("expected '{} {}'", command->name, command->form));
        }
    }
}

void Script::Play(Host& host) const {
    for (const auto& line : _lines) {
        try {
            CommandNamed(line.command)->run(host, line.argument);
            RunFrame(host);
        } catch (const Interrupted&) {
            return;
        } catch (const Support::Error& error) {
            Refuse(line, error.what());
        }
    }
}

void Script::Refuse(const Line& line, std::string_view reason) const {
    throw UsageError(fmt::format("{}, line {}: {}", _file.string(), line.number, reason));
}

}  // namespace Desktop
