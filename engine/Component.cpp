/*
 * Derives whether a component runs from its flag, its destruction and its object's visibility, and
 * calls a hook only when the result changes.
 */
#include "engine/Component.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Settle();
}

void Component::DestroyNow() {
    Retire();
    _owner->Detach(*this);
}

void Component::StartRoutine(Routine routine, std::function<void()> onFailure) {
    App().Step({std::move(routine), std::move(onFailure), this, _owner->_timesHidden});
}

void Component::Settle() {
    const bool shouldRun = _enabled && !IsDestroyed() && _owner->IsShown();
    // Stored before the hook runs, so a nested call with the same outcome does nothing.
    if (std::exchange(_running, shouldRun) != shouldRun) {
        Log::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
}

void Component::Retire() {
    SetEnabled(false);
    if (!IsDestroyed()) {
        // Marked before the call, so retiring again from within `OnDestroy` does not repeat it.
        MarkDestroyed();
        Log::Guard([this] { OnDestroy(); });
    }
}

}  // namespace Engine
