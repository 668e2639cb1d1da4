/*
 * Finds where a ray meets a canvas. `Cast` brings the ray into the canvas's own space, where the
 * canvas is the plane z = 0, and `TopmostCollider` searches the tree at that point.
 */
#include "engine/Raycaster.h"

#include <cmath>
#include <ranges>

namespace Engine {
namespace {

/// `point` is in the object's own space.
Object* TopmostCollider(Object& object, const glm::vec3& point) {
    const bool inside = std::abs(point.x) <= object.size.x / 2 && std::abs(point.y) <= object.size.y / 2;
    // An object of size zero does not clip its children; any other hides what lies outside it.
    if (!inside && object.size != glm::vec2(0)) {
        return nullptr;
    }
    // Later children are tried first, and children before their parent.
    for (const auto& child : std::views::reverse(object.Children())) {
        if (child->IsActive()) {
            if (auto* hit = TopmostCollider(*child, child->transform.ToInner(point))) {
                return hit;
            }
        }
    }
    const auto* collider = object.Get<BoxCollider>();
    return inside && collider && collider->IsRunning() ? &object : nullptr;
}

}  // namespace

std::optional<Raycaster::Hit> Raycaster::Cast(const Ray& ray) const {
    const auto canvas = Owner().World();
    const auto from = canvas.ToInner(ray.origin);
    const auto along = canvas.ToInner(ray.origin + ray.direction) - from;
    // Rejects rays that run parallel to the plane, away from it or start on it. With from.z = -2
    // and along.z = 4 the distance is 0.5.
    if (!IsRunning() || from.z * along.z >= 0) {
        return std::nullopt;
    }
    const float distance = -from.z / along.z;
    auto* object = TopmostCollider(Owner(), from + along * distance);
    return object ? std::optional(Hit{object, distance}) : std::nullopt;
}

}  // namespace Engine
