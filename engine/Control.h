#pragma once

#include "engine/Component.h"
#include "support/Event.h"

namespace Engine {

/// A component that the user can select and operate.
class Control : public Component {
public:
    /// Running, and in no group that is switched off.
    bool IsInteractable() const;
    bool IsSelected() const;

    Support::Event<> Selected;
    Support::Event<> Deselected;

protected:
    friend class Selection;

    virtual void OnSelect() { Selected.Raise(); }
    virtual void OnDeselect() { Deselected.Raise(); }

    void OnDisable() override;
};

}  // namespace Engine
