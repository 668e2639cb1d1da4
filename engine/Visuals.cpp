/*
 * Applies a label's letter case to a copy of its text, and shows or hides a hand's model.
 */
#include "engine/Visuals.h"

#include "engine/Object.h"
#include "support/Text.h"

namespace Engine {

std::string Label::Displayed() const {
    switch (style) {
        case FontStyle::LowerCase:
            return Support::ToLower(text);
        case FontStyle::UpperCase:
            return Support::ToUpper(text);
        default:
            return text;
    }
}

void HandMesh::ShowModel(bool shown) {
    // Switches the children, not the object that carries this component.
    for (const auto& child : Owner().Children()) {
        child->SetActive(shown);
    }
}

}  // namespace Engine
