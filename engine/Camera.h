#pragma once

#include <vector>

#include "engine/Visuals.h"

namespace Engine {

/// What a camera fills its background with.
enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

/// The viewer's eyes. The camera that was enabled last is the main camera.
class Camera : public Component {
public:
    ClearMode clearMode = ClearMode::Sky;
    Color background{0, 0, 0, 1};
    float nearClip = 0.1F;
    float farClip = 100;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks the camera on its object as one that sees the real surroundings.
class ArCamera : public Component {};

struct Sky {
    Color zenith;
    Color horizon;
};

/// An endless floor with a grid, at the height of its object.
class Ground : public Component {
public:
    Color color{0, 0, 0, 1};
    Color gridColor{1};
};

/// A flat layer that shows the headset's cameras.
struct PassthroughLayer {
    enum class Type { Underlay, Overlay };

    Type type;
    float alpha;
    int compositionDepth;
};

/// What the host draws around the scene's objects.
struct RenderSettings {
    /// Gives the new layer's id.
    std::size_t CreatePlanarPassthrough(const PassthroughLayer& layer) {
        passthroughLayers.push_back(layer);
        return passthroughLayers.size();
    }

    const Sky* skybox = nullptr;
    std::vector<PassthroughLayer> passthroughLayers;
};

}  // namespace Engine
