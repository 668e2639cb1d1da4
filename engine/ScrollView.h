#pragma once

#include "engine/Object.h"

namespace Engine {

/// Stacks rows from the top of its object's rectangle, and shows the stretch that is scrolled into it.
class ScrollView : public Component {
public:
    struct Wiring {
        /// The rows are its children.
        Object& content;
        /// Shows which stretch is in view; hidden while everything is.
        Object& thumb;
        float gap;
    };

    explicit ScrollView(Wiring wiring) : _wiring(wiring) {}

    Object& Content() const { return _wiring.content; }

    /// A positive distance moves on towards the last row.
    void ScrollBy(float distance);
    /// Scrolls just far enough to bring something inside a row into view.
    void Reveal(const Object& object);

private:
    void OnFrame() override { ScrollBy(0); }

    /// Gives the height of all rows together.
    float StackRows();

    Wiring _wiring;
    float _offset = 0;
};

}  // namespace Engine
