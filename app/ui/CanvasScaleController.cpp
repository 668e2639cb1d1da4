#include "app/ui/CanvasScaleController.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"

namespace Quillmar::ZOLT::UI {

void CanvasScaleController::OnFrame() {
    const auto* camera = Engine::App().mainCamera.Get();
    if (!camera) {
        return;
    }
    const float distance = glm::distance(camera->Owner().World().position, Owner().World().position);
    const float span = _range.maxDistance - _range.minDistance;
    const float share = span == 0 ? 0 : std::clamp((distance - _range.minDistance) / span, 0.0F, 1.0F);
    Owner().transform.scale = glm::vec3(std::lerp(_range.minScale, _range.maxScale, share));
}

}  // namespace Quillmar::ZOLT::UI
