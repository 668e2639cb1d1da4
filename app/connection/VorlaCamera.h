#pragma once

#include <cstdint>

#include "engine/Camera.h"

namespace Quillmar::ZOLT {

/// `Transparent` is the AR view over the passthrough, `Opaque` the VR view.
enum class DisplayMode : std::int32_t { Unknown, Transparent, Opaque };

constexpr DisplayMode DisplayModeFor(bool passthrough) {
    return passthrough ? DisplayMode::Transparent : DisplayMode::Opaque;
}

struct CameraVorlaSettings {
    Engine::ClearMode ClearFlags;
    Engine::Color ClearColor;
    /// Only the VR preset's is used.
    const Engine::Sky* SkyBox = nullptr;
    float NearPlaneDistance;
    float FarPlaneDistance;
};

/// Switches the main camera between the VR and the AR preset.
class VorlaCamera : public Engine::Component {
public:
    struct Wiring {
        CameraVorlaSettings vrCamera;
        CameraVorlaSettings arCamera;
        /// Shown in VR only.
        Engine::Object& vrGroundCamera;
    };

    explicit VorlaCamera(Wiring wiring) : _scene(wiring) {}

    /// Takes effect at the end of the frame, with the mode that was asked for last.
    void UpdateCameraSettings(DisplayMode type);

private:
    Engine::Routine ApplySettings();

    Wiring _scene;
    DisplayMode _currentDisplayType = DisplayMode::Unknown;
};

}  // namespace Quillmar::ZOLT
