#pragma once

#include "engine/Component.h"

namespace Quillmar::ZOLT::UI {

/// Grows its object with the viewer's distance, so that it stays readable.
class CanvasScaleController : public Engine::Component {
public:
    struct Wiring {
        float minDistance = 0.5F;
        float maxDistance = 3;
        float minScale = 0.5F;
        float maxScale = 4;
    };

    explicit CanvasScaleController(Wiring wiring) : _range(wiring) {}

private:
    void OnFrame() override;

    Wiring _range;
};

}  // namespace Quillmar::ZOLT::UI
