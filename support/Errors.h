#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Support {

/// A failure that knows where it was thrown.
class Error : public std::runtime_error {
public:
    /// Converts from a text, and so picks up the place of the `throw` even through inherited constructors.
    struct Message {
        Message(std::string words, std::source_location place = std::source_location::current())
            : text(std::move(words)), origin(place) {}
        Message(const char* words, std::source_location place = std::source_location::current())
            : text(words), origin(place) {}

        std::string text;
        std::source_location origin;
    };

    explicit Error(const Message& message) : runtime_error(message.text), _origin(message.origin) {}

    const std::source_location& Origin() const { return _origin; }

private:
    std::source_location _origin;
};

class ArgumentError : public Error {
public:
    explicit ArgumentError(const Message& message, const char* parameter = "")
        : Error(message), _parameter(parameter) {}

    std::string_view Parameter() const { return _parameter; }

private:
    const char* _parameter;
};

struct FormatError : Error {
    using Error::Error;
};

struct OverflowError : Error {
    using Error::Error;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

/// The thing that was used had already been closed.
struct ClosedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

struct CancelledError : Error {
    using Error::Error;
};

struct SocketError : Error {
    using Error::Error;
};

struct IoError : Error {
    using Error::Error;
};

/// An exception of any type, as texts for the log.
struct Failure {
    /// The exception being handled; call it inside a `catch`.
    static Failure Current();

    std::string WithTrace() const { return message + "\n" + trace; }
    std::string Description() const { return kind + ": " + WithTrace(); }

    std::string kind;
    std::string message;
    /// The place of the `throw`: C++20 offers no fuller call stack.
    std::string trace;
};

/// A type's full name, with dots between the namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Support
