#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

/// A node of the scene. It owns its children and its components.
class Object : public Destructible {
public:
    /// Furnishes an empty object with children and components.
    using Recipe = std::function<void(Object&)>;

    std::string name;
    /// Relative to the parent.
    Transform transform;
    /// The layout rectangle, centred on the position. The pointer reaches no child outside it.
    glm::vec2 size{0};

    Object& AddChild(std::string childName, bool active = true);

    /// Adds a child that can be cloned. Its clones are made by the same recipe, so that their wiring refers
    /// to their own parts.
    Object& AddTemplate(std::string childName, Recipe recipe);
    Object& Clone(Object& parent) const;

    Object* Parent() const { return _parent; }
    /// Moves the object in the tree, but not in the world.
    void SetParent(Object& parent);

    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    bool IsWithin(const Object& ancestor) const;

    /// The object's own flag; it is shown when all its ancestors are active too.
    bool IsActive() const { return _active; }
    bool IsShown() const;
    void SetActive(bool active);

    Transform World() const;
    void SetWorld(const Transform& world);

    /// Destroys the object at the end of the frame.
    void Destroy();
    void DestroyNow();

    bool IsKeptAcrossScenes() const { return _kept; }
    void KeepAcrossScenes() { _kept = true; }

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    T& Add(typename T::Wiring wiring) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::move(wiring))));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The object's first component of a type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The same for a component that must be there.
    template <class T>
    T& Require() const {
        auto* component = Get<T>();
        if (!component) {
            ThrowMissing(typeid(T));
        }
        return *component;
    }

    /// The components of a type on this object and on its active descendants, depth first.
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> found;
        VisitActive([&](Object& object) {
            if (auto* match = object.Get<T>()) {
                found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    T* Find() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Visits this object and its active descendants, depth first. The visitor must not change the tree.
    template <class Visitor>
    void VisitActive(const Visitor& visit) {
        visit(*this);
        for (const auto& child : _children) {
            if (child->_active) {
                child->VisitActive(visit);
            }
        }
    }

private:
    friend class Application;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);
    void Detach(const Component& component);

    /// Everything in and below the object, hidden or not: a list that callbacks cannot disturb.
    std::vector<Object*> Subtree();
    std::vector<Component*> SubtreeComponents();
    void SettleSubtree();

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Recipe _recipe;
    /// Tells a waiting routine that its object was hidden, even if it is shown again by now.
    unsigned _timesHidden = 0;
    bool _active = true;
    bool _kept = false;
};

}  // namespace Engine
