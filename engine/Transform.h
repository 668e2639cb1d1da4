#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// A place in space: x to the right, y up, z forward. The world's unit is the metre.
struct Transform {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }

    /// From the space inside this transform to the one around it, and back.
    glm::vec3 ToOuter(const glm::vec3& point) const { return position + rotation * (scale * point); }
    glm::vec3 ToInner(const glm::vec3& point) const {
        return glm::conjugate(rotation) * (point - position) / scale;
    }

    Transform ToOuter(const Transform& inner) const {
        return {ToOuter(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
    Transform ToInner(const Transform& outer) const {
        return {ToInner(outer.position), glm::conjugate(rotation) * outer.rotation, outer.scale / scale};
    }
};

}  // namespace Engine
