/*
 * Applies the camera preset that belongs to a display mode. UpdateCameraSettings stores the mode
 * and drops the AR camera component at once; a routine then waits for the end of the frame, reads
 * the stored mode and sets up the main camera and the VR ground.
 */
#include "app/connection/VorlaCamera.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::ZOLT {
namespace {

void ApplyToMainCamera(const CameraVorlaSettings& preset) {
    auto* camera = Engine::App().mainCamera.Get();
    // The check comes before the first assignment, so a missing camera leaves no half-applied
    // preset.
    if (!camera) {
        throw Support::InvalidOperationError("The scene has no main camera.");
    }
    camera->clearMode = preset.ClearFlags;
    camera->background = preset.ClearColor;
    camera->nearClip = preset.NearPlaneDistance;
    camera->farClip = preset.FarPlaneDistance;
}

}  // namespace

void VorlaCamera::UpdateCameraSettings(DisplayMode type) {
    _currentDisplayType = type;
    if (auto* arCamera = Owner().Get<Engine::ArCamera>()) {
        arCamera->DestroyNow();
    }
    StartRoutine(ApplySettings());
}

Engine::Routine VorlaCamera::ApplySettings() {
    co_await Engine::EndOfFrame{};

    auto& renderSettings = Engine::App().renderSettings;
    // The mode is read after the wait, so a later request in the same frame wins. Unknown matches
    // neither branch and leaves the camera's preset alone.
    if (_currentDisplayType == DisplayMode::Transparent) {
        ApplyToMainCamera(_scene.arCamera);
        _scene.vrGroundCamera.SetActive(false);
        Owner().Add<Engine::ArCamera>();
        Engine::Log::Info(" AR NO ISSUE");
    } else if (_currentDisplayType == DisplayMode::Opaque) {
        ApplyToMainCamera(_scene.vrCamera);
        renderSettings.skybox = _scene.vrCamera.SkyBox;
        _scene.vrGroundCamera.SetActive(true);
    }
    renderSettings.CreatePlanarPassthrough(
        {.type = Engine::PassthroughLayer::Type::Underlay, .alpha = 1, .compositionDepth = 0});
}

}  // namespace Quillmar::ZOLT
