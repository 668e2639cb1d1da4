/*
 * Resolves symbols through the dynamic loader, in files that `Locate` may have named before. A
 * location affects only the lookups that follow it.
 */
#include "engine/NativeLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <map>

#include "support/Errors.h"
#include "support/Shared.h"

namespace Engine::NativeLibrary {
namespace {

Support::ProcessWide<std::map<std::string, std::string>> locations;

}  // namespace

void Locate(const std::string& name, const std::filesystem::path& file) {
    auto known = locations.Get();
    // A bare file name would send the loader searching the system's folders.
    known[name] = std::filesystem::absolute(file);
    locations.Set(std::move(known));
}

void* FindSymbol(const std::string& name, const char* symbol) {
    const auto known = locations.Get();
    // An unlocated "foo" becomes "libfoo.so".
    const auto file = known.contains(name) ? known.at(name) : fmt::format("lib{}.so", name);
    // `RTLD_NOW` makes unresolved functions fail here instead of at their first call. The handle
    // is deliberately not kept, since nothing closes it.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address) {
        // `dlerror` tells of the latest failure, so no other loader call may come before it.
        throw Support::IoError(fmt::format("Cannot use the native library {}: {}", name, dlerror()));
    }
    return address;
}

}  // namespace Engine::NativeLibrary
