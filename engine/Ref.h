#pragma once

#include <memory>

namespace Engine {

/// Something that a `Ref` can point at. Once destroyed it stays in memory until the frame ends, which makes
/// it safe for a handler to destroy its own object.
class Destructible {
public:
    Destructible(const Destructible&) = delete;
    Destructible& operator=(const Destructible&) = delete;

    bool IsDestroyed() const { return !_life; }

protected:
    Destructible() = default;
    ~Destructible() = default;

    void MarkDestroyed() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<void> _life = std::make_shared<char>();
};

/// A pointer to an object or component that turns null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target), _life(target ? target->_life : nullptr) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace Engine
