#pragma once

#include <optional>
#include <vector>

#include "engine/Raycaster.h"

namespace Engine {

/// Implemented by components that follow the pointer. Entering and leaving concern the object and all below
/// it; a click concerns the object that was hit.
class PointerListener {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerClick() {}

protected:
    ~PointerListener() = default;
};

/// The user's hand, controller or mouse. The host drives it between frames.
class Pointer {
public:
    /// Points along a ray, or nowhere.
    void Aim(const std::optional<Ray>& ray);
    /// Aims from the main camera at the middle of an object.
    void AimAt(const Object& object);

    /// Selects the control that is pointed at, or nothing.
    void Press();
    /// Clicks, if the pointer is still on what was pressed.
    void Release();

    /// Scrolls the list that is pointed at, by canvas units; false when there is none.
    bool Scroll(float distance) const;

    /// Looks again at what lies along the ray, since the scene may have changed.
    void Refresh();

    Object* Target() const { return _hovered.empty() ? nullptr : _hovered.front().Get(); }

private:
    std::optional<Ray> _ray;
    /// The target, then its ancestors.
    std::vector<Ref<Object>> _hovered;
    Ref<Object> _pressed;
};

}  // namespace Engine
