#pragma once

#include <string_view>

/// The SDK's log calls. They take the caller's whereabouts, filled in by the compiler, but write only the
/// message.
namespace Quillmar::Kavrin::Client::Utilities {

struct Fmt {
    static constexpr std::string_view LogFormat = "{0}({1}): [{2}] {3}";
};

struct Debug {
    static void Log(std::string_view message, const char* func = __builtin_FUNCTION(),
                    const char* file = __builtin_FILE(), int line = __builtin_LINE());
    static void LogWarning(std::string_view message, const char* func = __builtin_FUNCTION(),
                           const char* file = __builtin_FILE(), int line = __builtin_LINE());
    static void LogError(std::string_view message, const char* file = __builtin_FILE(),
                         const char* func = __builtin_FUNCTION(), int line = __builtin_LINE());

    /// Logs an error when the condition is false, and goes on.
    static void Assert(bool condition, std::string_view message = "Assertion failed");
};

struct Trace {
    static void Log(std::string_view message, const char* func = __builtin_FUNCTION(),
                    const char* file = __builtin_FILE(), int line = __builtin_LINE());
    /// Writes at info level.
    static void LogWarning(std::string_view message, const char* func = __builtin_FUNCTION(),
                           const char* file = __builtin_FILE(), int line = __builtin_LINE());
    static void LogError(std::string_view message, const char* func = __builtin_FUNCTION(),
                         const char* file = __builtin_FILE(), int line = __builtin_LINE());
};

struct Assertions {
    /// Does nothing, whatever the condition.
    static void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}
};

}  // namespace Quillmar::Kavrin::Client::Utilities
