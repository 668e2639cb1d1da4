#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/JavaObject.h"

namespace Engine {

struct Sound;

/// Gives the display to the engine and takes it away again. Each step reports whether it succeeded.
class XrLoader {
public:
    virtual ~XrLoader() = default;

    virtual bool Initialize() = 0;
    virtual bool Start() = 0;
    virtual bool Stop() = 0;
    virtual bool Deinitialize() = 0;
};

/// What the engine needs from the device that it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual bool IsAndroid() const = 0;
    virtual std::string DeviceName() const = 0;
    /// The read-only files that ship with the application.
    virtual std::filesystem::path AssetsFolder() const = 0;

    /// Seconds on a clock that never goes back.
    virtual double Now() const = 0;
    /// Holds the main thread still.
    virtual void Pause(std::chrono::milliseconds duration) = 0;

    /// Null when there is none.
    virtual XrLoader* ActiveXrLoader() = 0;
    /// Null when there is no such class.
    virtual std::unique_ptr<JavaObject> FindJavaClass(std::string_view name) = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void PlaySound(const Sound& sound) = 0;
    virtual void StopSound() = 0;
};

}  // namespace Engine
