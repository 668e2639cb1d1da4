#pragma once

#include <filesystem>
#include <string>

/// Shared libraries, loaded at first use and never unloaded: their threads may outlive us.
namespace Engine::NativeLibrary {

/// Says which file a library's name stands for. Otherwise the system looks for "lib<name>.so".
void Locate(const std::string& name, const std::filesystem::path& file);

/// Fails when the library or the symbol cannot be found.
void* FindSymbol(const std::string& name, const char* symbol);

template <class Function>
Function* Find(const std::string& name, const char* symbol) {
    return reinterpret_cast<Function*>(FindSymbol(name, symbol));
}

}  // namespace Engine::NativeLibrary
