/*
 * Answers the engine's platform calls with POSIX, the standard library and SDL, and passes for an
 * Android device where a Java class is asked for. Starting and stopping the display share one
 * setter, which records the state and shows or hides the window if there is one. Web pages and
 * sounds need that window too.
 */
#include "desktop/DesktopPlatform.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <thread>

#include "desktop/JavaObjects.h"
#include "desktop/Options.h"
#include "desktop/QuitRequest.h"
#include "engine/Log.h"

namespace Desktop {

using Clock = std::chrono::steady_clock;

std::string DesktopPlatform::DeviceName() const {
    utsname system{};
    uname(&system);
    return system.nodename;
}

std::filesystem::path DesktopPlatform::AssetsFolder() const {
    return ProgramFolder();
}

double DesktopPlatform::Now() const {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Sleeps in slices of at most 50 ms, so that a quit request ends a long wait early: 120 ms passes
// as 50, 50 and 20.
void DesktopPlatform::Pause(std::chrono::milliseconds duration) {
    const auto end = Clock::now() + duration;
    while (Clock::now() < end && !QuitRequest::WasMade()) {
        std::this_thread::sleep_until(std::min(end, Clock::now() + std::chrono::milliseconds(50)));
    }
}

std::unique_ptr<Engine::JavaObject> DesktopPlatform::FindJavaClass(std::string_view name) {
    return name == Engine::kJavaPlayerClass ? MakePlayerClass(_wifiName) : nullptr;
}

void DesktopPlatform::OpenUrl(const std::string& url) {
    // SDL hands the URL to the opener as one argument; no shell sees it.
    if (_window && SDL_OpenURL(url.c_str()) != 0) {
        Engine::Log::Error(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void DesktopPlatform::PlaySound(const Engine::Sound& sound) {
    if (_window) {
        _speaker.Play(sound);
    }
}

bool DesktopPlatform::SetHasDisplay(bool hasDisplay) {
    _hasDisplay = hasDisplay;
    if (_window) {
        _window->SetShown(hasDisplay);
    }
    return true;
}

}  // namespace Desktop
