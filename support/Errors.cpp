/*
 * Turns the exception in flight into loggable texts, using demangled type names.
 */
#include "support/Errors.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace Support {

Failure Failure::Current() {
    constexpr auto kNoTrace = "  at an unknown place";
    try {
        // Rethrows the current exception so that the handlers below can sort it by type. `Error`
        // must come before its base `std::exception`, or the origin would be lost.
        throw;
    } catch (const Error& error) {
        const auto& origin = error.Origin();
        return {TypeName(typeid(error)), error.what(),
                fmt::format("  at {}:{}", origin.file_name(), origin.line())};
    } catch (const std::exception& error) {
        return {TypeName(typeid(error)), error.what(), kNoTrace};
    } catch (...) {
        return {"unknown", "An unknown failure occurred.", kNoTrace};
    }
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. When it gives null, the raw name is
    // used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

}  // namespace Support
