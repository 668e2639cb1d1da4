/*
 * Decides whether a control can be operated, and clears the selection when the selected control is
 * disabled.
 */
#include "engine/Control.h"

#include "engine/Application.h"

namespace Engine {

bool Control::IsInteractable() const {
    // One switched-off group on the object or an ancestor is enough, even if nearer groups are
    // interactable.
    for (const auto* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Get<Group>(); group && !group->interactable) {
            return false;
        }
    }
    return IsRunning();
}

bool Control::IsSelected() const {
    return App().selection.Current() == this;
}

void Control::OnDisable() {
    if (IsSelected()) {
        App().selection.Clear();
    }
}

}  // namespace Engine
