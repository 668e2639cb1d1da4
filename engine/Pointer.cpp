/*
 * Turns a ray into a chain of hovered objects, and changes of that chain into enter, exit and
 * click notices. `Refresh` searches the scene from the root and keeps the hit object followed by
 * its ancestors in `_hovered`. Pressing, releasing and scrolling read that chain without casting
 * again, so they act on what the last `Refresh` found.
 */
#include "engine/Pointer.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Control.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace Engine {
namespace {

// A raycaster ends the descent, because its `Cast` walks the objects below it itself. Distances
// from different canvases compare directly, as all are in lengths of the same ray direction. On a
// tie the canvas visited later wins.
void FindNearestHit(const Object& object, const Ray& ray, std::optional<Raycaster::Hit>& nearest) {
    if (const auto* raycaster = object.Get<Raycaster>()) {
        const auto hit = raycaster->Cast(ray);
        if (hit && (!nearest || hit->distance <= nearest->distance)) {
            nearest = hit;
        }
        return;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            FindNearestHit(*child, ray, nearest);
        }
    }
}

void Notify(const Object& object, void (PointerListener::*notice)()) {
    // The pointers are copied first, so that a handler may add components to the object without
    // upsetting this loop.
    std::vector<Component*> components;
    std::ranges::transform(object.Components(), std::back_inserter(components),
                           &std::unique_ptr<Component>::get);
    for (auto* component : components) {
        // Even a hidden listener must learn that the pointer has left, or it would come back hovered.
        const bool listens = component->IsRunning() ||
                             (notice == &PointerListener::OnPointerExit && !component->IsDestroyed());
        if (auto* listener = dynamic_cast<PointerListener*>(component); listener && listens) {
            Log::Guard([&] { (listener->*notice)(); });
        }
    }
}

/// Notifies the objects of one chain that are not in the other.
void NotifyDifference(const std::vector<Ref<Object>>& chain, const std::vector<Ref<Object>>& other,
                      void (PointerListener::*notice)()) {
    for (const auto& object : chain) {
        // A `Ref` in the chain is null if its object was destroyed since it was hovered.
        if (object && std::ranges::find(other, object.Get(), &Ref<Object>::Get) == other.end()) {
            Notify(*object.Get(), notice);
        }
    }
}

}  // namespace

void Pointer::Aim(const std::optional<Ray>& ray) {
    _ray = ray;
    Refresh();
}

void Pointer::AimAt(const Object& object) {
    // Without a main camera the eye is the world's origin. The direction is not normalised, so the
    // object's middle lies at distance 1.
    const auto eye = App().mainCamera ? App().mainCamera->Owner().World().position : glm::vec3(0);
    Aim(Ray{eye, object.World().position - eye});
}

void Pointer::Press() {
    _pressed = Target();
    auto* control = _pressed ? _pressed->Get<Control>() : nullptr;
    App().selection.Select(control && control->IsInteractable() ? control : nullptr);
}

void Pointer::Release() {
    // `_pressed` is emptied before the notice, so one press gives at most one click. An object
    // destroyed in between reads as null and gets none.
    if (const auto* pressed = std::exchange(_pressed, {}).Get(); pressed && pressed == Target()) {
        Notify(*pressed, &PointerListener::OnPointerClick);
    }
}

bool Pointer::Scroll(float distance) const {
    // The chain runs outwards, so the innermost of nested lists scrolls.
    for (const auto& object : _hovered) {
        if (auto* list = object ? object->Get<ScrollView>() : nullptr) {
            list->ScrollBy(distance);
            return true;
        }
    }
    return false;
}

void Pointer::Refresh() {
    std::optional<Raycaster::Hit> hit;
    if (_ray) {
        FindNearestHit(App().root, *_ray, hit);
    }
    // Without a hit the chain itself is tested, not `Target()`: a destroyed target reads as null
    // while its living ancestors still await their exit.
    if (hit ? hit->object == Target() : _hovered.empty()) {
        return;
    }
    std::vector<Ref<Object>> entered;
    for (auto* object = hit ? hit->object : nullptr; object; object = object->Parent()) {
        entered.emplace_back(object);
    }
    // `_hovered` is replaced before any notice, so handlers already see the new target. Moving
    // from a chain A, C to B, C notifies A of the exit and B of the entry, and C of nothing.
    const auto left = std::exchange(_hovered, entered);
    NotifyDifference(left, entered, &PointerListener::OnPointerExit);
    NotifyDifference(entered, left, &PointerListener::OnPointerEnter);
}

}  // namespace Engine
