/*
 * Places the current keyboard in the world for the field that was selected, and does nothing
 * without a field or a keyboard.
 */
#include "app/keyboard/ZOLTVirtualKeyboard.h"

namespace Quillmar::ZOLT::GlobalGUI::VirtualKeyboard {

Engine::Transform* ZOLTVirtualKeyboard::CurrentKeyboardTransform() const {
    return CurrentKeyboardManager ? &CurrentKeyboardManager->Owner().transform : nullptr;
}

void ZOLTVirtualKeyboard::UpdatePosition(const Systems::Keyboards::InputFieldScript* sender) const {
    if (!sender || !CurrentKeyboardManager) {
        return;
    }
    const auto field = sender->Owner().World();
    auto& keyboard = CurrentKeyboardManager->Owner();
    // The keyboard keeps its own world scale, so a scaled field does not resize it.
    keyboard.SetWorld({
        .position = KeyboardSpawnPosition ? KeyboardSpawnPosition->World().position
                                          : field.position + 0.5F * field.Forward(),
        .rotation = field.rotation,
        .scale = keyboard.World().scale,
    });
}

}  // namespace Quillmar::ZOLT::GlobalGUI::VirtualKeyboard
