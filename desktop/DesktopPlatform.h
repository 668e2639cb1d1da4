#pragma once

#include "desktop/Speaker.h"
#include "desktop/Window.h"
#include "engine/Platform.h"

namespace Desktop {

/// Stands where the headset would. Its XR loader is the window: stopped, the window hides.
class DesktopPlatform : public Engine::Platform, private Engine::XrLoader {
public:
    /// Without a window it is also silent, and opens no web pages.
    DesktopPlatform(Window* window, std::string wifiName) : _window(window), _wifiName(std::move(wifiName)) {}

    /// False while the native client has the display.
    bool HasDisplay() const { return _hasDisplay; }

    bool IsAndroid() const override { return true; }
    std::string DeviceName() const override;
    std::filesystem::path AssetsFolder() const override;
    double Now() const override;
    /// Cut short by a request to quit.
    void Pause(std::chrono::milliseconds duration) override;
    Engine::XrLoader* ActiveXrLoader() override { return this; }
    std::unique_ptr<Engine::JavaObject> FindJavaClass(std::string_view name) override;
    void OpenUrl(const std::string& url) override;
    void PlaySound(const Engine::Sound& sound) override;
    void StopSound() override { _speaker.Stop(); }

private:
    bool Initialize() override { return true; }
    bool Start() override { return SetHasDisplay(true); }
    bool Stop() override { return SetHasDisplay(false); }
    bool Deinitialize() override { return true; }

    bool SetHasDisplay(bool hasDisplay);

    Window* _window;
    std::string _wifiName;
    Speaker _speaker;
    bool _hasDisplay = true;
};

}  // namespace Desktop
