/*
 * Sends entries of all levels down one path, to the sink or else to standard error. One mutex
 * covers both the writing and the change of sink.
 */
#include "engine/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "support/Text.h"

namespace Engine::Log {
namespace {

// Indexed by the value of `Level`, so the order must match.
constexpr std::array<std::string_view, 3> kLevelTags{"[info] ", "[warning] ", "[error] "};

struct Output {
    std::mutex mutex;
    Sink sink;
    // Reused under the mutex, so that its capacity is kept between entries.
    std::string line;
};

Output& TheOutput() {
    // Never destroyed: native threads may log while the process exits.
    static auto& output = *new Output;
    return output;
}

void Write(Level level, std::string_view message) {
    auto& output = TheOutput();
    // Held while the sink runs. A sink must therefore not log or call `SetSink` itself, as this
    // mutex is not recursive.
    const std::scoped_lock lock(output.mutex);
    if (output.sink) {
        output.sink(level, message);
        return;
    }
    output.line = kLevelTags.at(static_cast<std::size_t>(level));
    Support::AppendVisibly(output.line, message);
    output.line += '\n';
    std::fwrite(output.line.data(), 1, output.line.size(), stderr);
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

void SetSink(Sink sink) {
    auto& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.sink = std::move(sink);
}

}  // namespace Engine::Log
