/*
 * Supplies the defaults for what a platform does not override: a static field is null, and a call
 * throws. `NotNull` turns a null handle into an exception, so that calls can be chained.
 */
#include "engine/JavaObject.h"

#include <fmt/format.h>

#include "support/Errors.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowNoSuchMethod(std::string_view method, const JavaObject::Arguments& arguments) {
    // The values are left out: two arguments are reported as "2 arguments".
    throw Support::InvalidOperationError(
        fmt::format("The Java object has no method {} with {} arguments.", method, arguments.size()));
}

}  // namespace

std::unique_ptr<JavaObject> JavaObject::StaticField(std::string_view) {
    return nullptr;
}

void JavaObject::Call(std::string_view method, const Arguments& arguments) {
    ThrowNoSuchMethod(method, arguments);
}

std::unique_ptr<JavaObject> JavaObject::CallForObject(std::string_view method, const Arguments& arguments) {
    // Needs no return value, because the helper never returns.
    ThrowNoSuchMethod(method, arguments);
}

std::optional<std::string> JavaObject::CallForText(std::string_view method, const Arguments& arguments) {
    ThrowNoSuchMethod(method, arguments);
}

JavaObject& NotNull(const std::unique_ptr<JavaObject>& handle, std::string_view what) {
    if (!handle) {
        throw Support::InvalidOperationError(fmt::format("There is no {}.", what));
    }
    // The reference is good only while the caller's handle lives, for a temporary until the end of
    // the full expression.
    return *handle;
}

}  // namespace Engine
