/*
 * Passes the SDK's messages on to the engine log, leaving the caller's function, file and line
 * unused. Debug keeps info, warning and error apart, while Trace sends its warnings out as info,
 * so a view filtered to warnings shows those of Debug but not those of Trace.
 */
#include "Runtime/Client/Scripts/Signaling/Logging.h"

#include "engine/Log.h"

namespace Quillmar::Kavrin::Client::Utilities {

void Debug::Log(std::string_view message, const char*, const char*, int) {
    Engine::Log::Info(message);
}

void Debug::LogWarning(std::string_view message, const char*, const char*, int) {
    Engine::Log::Warning(message);
}

void Debug::LogError(std::string_view message, const char*, const char*, int) {
    Engine::Log::Error(message);
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) {
        LogError(message);
    }
}

void Trace::Log(std::string_view message, const char*, const char*, int) {
    Engine::Log::Info(message);
}

void Trace::LogWarning(std::string_view message, const char*, const char*, int) {
    Engine::Log::Info(message);
}

void Trace::LogError(std::string_view message, const char*, const char*, int) {
    Engine::Log::Error(message);
}

}  // namespace Quillmar::Kavrin::Client::Utilities
