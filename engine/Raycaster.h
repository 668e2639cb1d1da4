#pragma once

#include <optional>

#include "engine/Object.h"

namespace Engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// Makes its object's rectangle something that the pointer hits.
class BoxCollider : public Component {};

/// Makes its object a flat canvas whose colliders the pointer can reach, while it is enabled.
class Raycaster : public Component {
public:
    struct Hit {
        Object* object;
        /// In lengths of the ray's direction.
        float distance;
    };

    /// The collider that is drawn on top where the ray meets the canvas.
    std::optional<Hit> Cast(const Ray& ray) const;
};

}  // namespace Engine
