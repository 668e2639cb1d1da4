#pragma once

#include "engine/Control.h"

namespace Engine {

/// The one control that has the user's attention.
class Selection {
public:
    Control* Current() const { return _current.Get(); }

    /// Deselects the old control, then selects the new one.
    void Select(Control* control);
    void Clear() { Select(nullptr); }

private:
    Ref<Control> _current;
};

}  // namespace Engine
