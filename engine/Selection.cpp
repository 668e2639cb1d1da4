/*
 * Moves the selection between controls, with nothing selected while the old one's `OnDeselect`
 * runs.
 */
#include "engine/Selection.h"

#include "engine/Log.h"

namespace Engine {

void Selection::Select(Control* control) {
    auto* previous = Current();
    if (control == previous) {
        return;
    }
    _current = nullptr;
    if (previous) {
        Log::Guard([&] { previous->OnDeselect(); });
    }
    // Tested after `OnDeselect`, whose handler may have disabled the new control.
    if (control && control->IsRunning()) {
        _current = control;
        Log::Guard([&] { control->OnSelect(); });
    }
}

}  // namespace Engine
