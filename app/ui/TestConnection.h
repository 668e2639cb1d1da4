#pragma once

#include <memory>

#include "engine/JavaObject.h"
#include "engine/Visuals.h"

namespace Quillmar::ZOLT::UI {

/// Shows which Wi-Fi network the headset is on, if any.
class TestConnection : public Engine::Component {
public:
    struct Wiring {
        Engine::Label& networkName;
        /// In seconds.
        double checkInterval = 2;
        Engine::Image& icon;
        const Engine::Sprite& connect;
        const Engine::Sprite& disconnected;
    };

    explicit TestConnection(Wiring wiring) : _scene(wiring) {}

    void CheckWiFiConnection() const;

    /// The network's name without Android's quotes around it.
    static std::string GetWifiSSID();
    /// The current activity, or null.
    static std::unique_ptr<Engine::JavaObject> GetAndroidContext();

private:
    void OnFrame() override;

    Wiring _scene;
    double _nextCheckTime = 0;
};

}  // namespace Quillmar::ZOLT::UI
