/*
 * Builds, moves, shows and destroys the scene tree, and settles a subtree's components when its
 * activity or parent changes. Templates are furnished by a recipe, which each clone runs again.
 * Destroyed objects and detached components move to the application's remains, so a callback that
 * is still running does not lose its own object.
 */
#include "engine/Object.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // Lists are cleared from the back, which keeps that linear.
    const auto place = std::ranges::find(list.rbegin(), list.rend(), &item, &std::unique_ptr<T>::get);
    // The list does not own the item.
    if (place == list.rend()) {
        return nullptr;
    }
    auto taken = std::move(*place);
    // A reverse iterator's base lies one place after its element. For index 2, `place.base()` is
    // at 3, and the base of the next one is at 2.
    list.erase(std::next(place).base());
    return taken;
}

}  // namespace

Object& Object::AddChild(std::string childName, bool active) {
    auto& child = *_children.emplace_back(std::make_unique<Object>());
    child.name = std::move(childName);
    child._parent = this;
    child._active = active;
    return child;
}

Object& Object::AddTemplate(std::string childName, Recipe recipe) {
    // Inactive while the recipe runs, so that no component is enabled before all parts are wired.
    auto& child = AddChild(std::move(childName), false);
    child._recipe = std::move(recipe);
    child._recipe(child);
    child.SetActive(true);
    return child;
}

Object& Object::Clone(Object& parent) const {
    if (!_recipe) {
        throw Support::InvalidOperationError(fmt::format("'{}' is not a template.", name));
    }
    // The clone is not given the recipe, so cloning it in turn throws. Placement, size and
    // activity follow the template's present state.
    auto& clone = parent.AddChild(name, false);
    _recipe(clone);
    clone.transform = transform;
    clone.size = size;
    clone.SetActive(_active);
    return clone;
}

void Object::SetParent(Object& parent) {
    // Taken before the move, while `transform` still refers to the old parent. Without rotation or
    // scale, local x 2 under a parent at 10 is 12 in the world, and becomes 7 under a parent at 5.
    // The object must already have a parent.
    const auto world = World();
    parent._children.push_back(TakeOut(_parent->_children, *this));
    _parent = &parent;
    SetWorld(world);
    SettleSubtree();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

bool Object::IsShown() const {
    return _active && !IsDestroyed() && (!_parent || _parent->IsShown());
}

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        SettleSubtree();
    }
}

Transform Object::World() const {
    return _parent ? _parent->World().ToOuter(transform) : transform;
}

void Object::SetWorld(const Transform& world) {
    transform = _parent ? _parent->World().ToInner(world) : world;
}

void Object::Destroy() {
    App()._doomed.emplace_back(this);
}

void Object::DestroyNow() {
    if (IsDestroyed()) {
        return;
    }
    // Hiding a shown object first lets the whole subtree see `OnDisable` before the first
    // `OnDestroy`. The objects themselves are marked only after all components have retired.
    SetActive(false);
    for (auto* component : SubtreeComponents()) {
        component->Retire();
    }
    for (auto* object : Subtree()) {
        object->MarkDestroyed();
    }
    // An object without a parent is owned elsewhere, so it is only marked.
    if (_parent) {
        App()._remains.emplace_back(TakeOut(_parent->_children, *this));
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    auto& added = *_components.emplace_back(std::move(component));
    // Set before `OnCreate`, which may ask for the owner. If creation throws, the component stays
    // attached and is settled all the same.
    added._owner = this;
    Log::Guard([&] { added.OnCreate(); });
    added.Settle();
    return added;
}

void Object::Detach(const Component& component) {
    App()._remains.emplace_back(TakeOut(_components, component));
}

std::vector<Object*> Object::Subtree() {
    std::vector<Object*> objects;
    for (std::vector<Object*> open{this}; !open.empty();) {
        auto* object = objects.emplace_back(open.back());
        open.pop_back();
        // Reversed, so that the first child is popped first. If A has B and C, and B has D, the
        // result is A, B, D, C.
        for (const auto& child : std::views::reverse(object->_children)) {
            open.push_back(child.get());
        }
    }
    return objects;
}

std::vector<Component*> Object::SubtreeComponents() {
    std::vector<Component*> components;
    for (const auto* object : Subtree()) {
        for (const auto& component : object->_components) {
            components.push_back(component.get());
        }
    }
    return components;
}

void Object::SettleSubtree() {
    if (!IsShown()) {
        for (auto* object : Subtree()) {
            // A count outlasts showing the object again: a routine that began to wait at 4 finds
            // 5.
            ++object->_timesHidden;
        }
    }
    for (auto* component : SubtreeComponents()) {
        component->Settle();
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw Support::InvalidOperationError(fmt::format("'{}' has no {}.", name, Support::TypeName(type)));
}

}  // namespace Engine
