#pragma once

#include "app/keyboard/KeyboardManager.h"
#include "app/keyboard/Singleton.h"

namespace Quillmar::ZOLT::GlobalGUI::VirtualKeyboard {

/// Tells the text fields which keyboard to use, and places it.
class ZOLTVirtualKeyboard : public DovraClient::Utils::Singleton<ZOLTVirtualKeyboard> {
public:
    /// Null without a keyboard.
    Engine::Transform* CurrentKeyboardTransform() const;

    /// Turns the keyboard like the field, and puts it at its fixed place or else half a metre along the
    /// field's forward axis.
    void UpdatePosition(const Systems::Keyboards::InputFieldScript* sender) const;

    Engine::Ref<Engine::Object> KeyboardSpawnPosition;
    Engine::Ref<Systems::Keyboards::KeyboardManager> KeyboardManager;
    Engine::Ref<Systems::Keyboards::KeyboardManager> CurrentKeyboardManager;
};

}  // namespace Quillmar::ZOLT::GlobalGUI::VirtualKeyboard
