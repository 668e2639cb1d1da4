/*
 * Sets up the keyboard's keys again, then moves the mark to the chosen theme, whose index counts
 * from zero.
 */
#include "app/keyboard/ThemesChangerForTest.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

void ThemesChangerForTest::SelectTheme(int target) const {
    constexpr std::size_t kMark = 4;
    _keyboardManager.InitKeyboard();
    for (const auto& theme : Owner().Children()) {
        theme->Child(kMark).SetActive(false);
    }
    Owner().Child(static_cast<std::size_t>(target)).Child(kMark).SetActive(true);
}

}  // namespace Quillmar::ZOLT::Systems::Keyboards
