/*
 * Tracks the camera enabled last; when that one is disabled, no other takes its place.
 */
#include "engine/Camera.h"

#include "engine/Application.h"

namespace Engine {

void Camera::OnEnable() {
    App().mainCamera = this;
}

void Camera::OnDisable() {
    if (App().mainCamera.Get() == this) {
        App().mainCamera = nullptr;
    }
}

}  // namespace Engine
