#include "app/ui/TestConnection.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::ZOLT::UI {
namespace {

namespace Log = Engine::Log;
using Engine::App;

constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void TestConnection::OnFrame() {
    if (App().Time() >= _nextCheckTime) {
        _nextCheckTime = App().Time() + _scene.checkInterval;
        CheckWiFiConnection();
    }
}

void TestConnection::CheckWiFiConnection() const {
    if (!App().platform.IsAndroid()) {
        Log::Error("This functionality is only available on Android (Oculus Quest).");
        return;
    }
    const auto name = GetWifiSSID();
    const bool connected = !name.empty() && name != "<unknown ssid>";
    Log::Info(connected ? "Connected to Wi-Fi: " + name : "Not connected to Wi-Fi.");
    if (connected) {
        _scene.networkName.text = name;
    }
    _scene.icon.sprite = connected ? &_scene.connect : &_scene.disconnected;
    _scene.icon.color = connected ? kGreen : kRed;
    _scene.networkName.Owner().SetActive(connected);
}

std::string TestConnection::GetWifiSSID() {
    const auto activity = GetAndroidContext();
    const auto wifi = NotNull(activity, "current activity").CallForObject("getSystemService", {"wifi"});
    const auto info = NotNull(wifi, "Wi-Fi service").CallForObject("getConnectionInfo", {});
    const auto name = NotNull(info, "connection information").CallForText("getSSID", {}).value_or("");

    const bool quoted = name.size() >= 2 && name.starts_with('"') && name.ends_with('"');
    return quoted ? name.substr(1, name.size() - 2) : name;
}

std::unique_ptr<Engine::JavaObject> TestConnection::GetAndroidContext() {
    const auto player = App().platform.FindJavaClass(Engine::kJavaPlayerClass);
    return NotNull(player, "player class").StaticField(Engine::kCurrentActivityField);
}

}  // namespace Quillmar::ZOLT::UI
