#pragma once

#include <functional>
#include <string_view>

#include "support/Errors.h"

/// The engine's log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

using Sink = std::function<void(Level level, std::string_view message)>;

/// Sends the entries, one at a time, to `sink`; with none they go to standard error, a line each.
void SetSink(Sink sink);

/// Runs the step, logging its failure instead of passing it on. True when it did not fail.
template <class Step>
bool Guard(const Step& step) {
    try {
        step();
        return true;
    } catch (...) {
        Error(Support::Failure::Current().Description());
        return false;
    }
}

}  // namespace Engine::Log
