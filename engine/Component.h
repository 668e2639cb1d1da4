#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine {

class Object;

/// A behaviour attached to an object. The engine calls it on the main thread, and logs what it throws.
class Component : public Destructible {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is shown.
    bool IsRunning() const { return _running; }

    /// Takes the component off its object at once.
    void DestroyNow();

    /// Runs the routine's first step now and the others at the ends of frames. A waiting routine is dropped
    /// when its object is hidden. A failure is logged, and then `onFailure` runs.
    void StartRoutine(Routine routine, std::function<void()> onFailure = {});

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    /// Takes a message from `SendMessage`; false when the component has no such operation.
    virtual bool OnMessage(std::string_view /*operation*/, const std::string& /*text*/) { return false; }

private:
    friend class Application;
    friend class Object;

    /// Makes the enable or disable call that a change of the flag or of the object calls for.
    void Settle();
    void Retire();

    Object* _owner = nullptr;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
};

}  // namespace Engine
