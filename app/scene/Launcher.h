#pragma once

#include <functional>
#include <string>

#include "app/ui/ZOLTProOptionPanel.h"

namespace Quillmar::ZOLT::Scene {

/// The object that the native side addresses its end message to.
inline constexpr const char* kClientManagerName = "KavrinClientManager";

/// How far from the launcher the viewer starts, and the extent in metres that must be in view there.
inline constexpr float kViewingDistance = 1.5F;
inline constexpr glm::vec2 kViewExtent{2.1F, 1.6F};
/// The launcher grows with the viewer's distance up to here.
inline constexpr float kFarthestViewingDistance = 4;

struct Settings {
    UI::VorlaDeviceType headset = UI::VorlaDeviceType::Quest3;
    std::string stunHost;
    /// Stands in for a camera: gives the text of a QR code when the user asks to scan one.
    std::function<std::string()> readQrCode = [] { return ""; };
};

/// What the host may do with the scene.
struct Launcher {
    /// Carries the main camera. The launcher floats at the origin, and the viewer looks along z.
    Engine::Object& viewer;
    /// Delivers a scanned QR text.
    std::function<void(const std::string&)> scan;
};

/// Builds the whole scene in the running application.
Launcher BuildLauncher(const Settings& settings);

}  // namespace Quillmar::ZOLT::Scene
