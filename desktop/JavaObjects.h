#pragma once

#include "engine/JavaObject.h"

namespace Desktop {

/// The player class of a desktop that passes for Android. Its activity launches the native library, and its
/// Wi-Fi service reports the given network, or none for an empty name.
std::unique_ptr<Engine::JavaObject> MakePlayerClass(const std::string& wifiName);

}  // namespace Desktop
