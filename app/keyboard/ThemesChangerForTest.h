#pragma once

#include "app/keyboard/KeyboardManager.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

/// Switches between keyboard themes. Each child of its object is a theme, whose fifth child marks it as
/// chosen.
class ThemesChangerForTest : public Engine::Component {
public:
    struct Wiring {
        KeyboardManager& keyboardManager;
    };

    explicit ThemesChangerForTest(Wiring wiring) : _keyboardManager(wiring.keyboardManager) {}

    void SelectTheme(int target) const;

private:
    KeyboardManager& _keyboardManager;
};

}  // namespace Quillmar::ZOLT::Systems::Keyboards
