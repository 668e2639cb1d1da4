/*
 * Builds the in-world keyboard on a canvas: a preview strip on top and five rows of keys below it.
 * Layout describes the rows as data, AddKeys turns widths into positions, and AddKey makes the
 * button, label and script of one key. BuildKeyboard then hands the key scripts, the click sound
 * and the preview text to a KeyboardManager on the canvas, while the fading sits on the panel
 * inside it.
 */
#include <cmath>
#include <numbers>

#include "app/keyboard/DeactivateAnimation.h"
#include "app/scene/Icons.h"
#include "app/scene/Panels.h"
#include "engine/Animator.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;
using Systems::Keyboards::DeactivateAnimation;
using Systems::Keyboards::KeyButtonScript;
using Systems::Keyboards::KeyType;

struct Key {
    KeyType type;
    std::string value;
    std::string symbol = {};
    /// In widths of a letter key.
    float width = 1;
};

using Row = std::vector<Key>;

constexpr float kPadding = 12;
constexpr float kGap = 6;
constexpr glm::vec2 kPitch{60, 44};
constexpr float kPreviewHeight = 34;
// Comes to 738 by 278. Each row of Layout must add up to twelve letter widths to fill the panel,
// and there is room for five rows. The last key of a row needs no gap after it; downwards, the gap
// under the preview makes up for the one not needed under the last row.
constexpr glm::vec2 kSize{12 * kPitch.x - kGap + 2 * kPadding, kPreviewHeight + 5 * kPitch.y + 2 * kPadding};

/// Character keys, each with the symbol at the same place, between other keys.
Row MakeRow(Row before, std::string_view values, std::string_view symbols, const Row& after = {}) {
    // The symbols may run out before the values: in the second row '-' and '_' are left with an
    // empty symbol.
    for (std::size_t index = 0; index < values.size(); ++index) {
        before.push_back(
            {KeyType::Character, {values[index]}, index < symbols.size() ? std::string{symbols[index]} : ""});
    }
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

/// The two layers together hold every printable ASCII character. Addresses need only the first.
std::vector<Row> Layout() {
    return {
        MakeRow({}, "1234567890", "", {{KeyType::Backspace, "", "", 2}}),
        MakeRow({}, "qwertyuiop-_", "!?#$%^&*()"),
        MakeRow({}, "asdfghjkl@", "~`'\":;+=|", {{KeyType::Enter, "Enter", "", 2}}),
        MakeRow({{KeyType::Shift, "Shift", "", 2}}, "zxcvbnm,./", "[]{}<>\\"),
        {{KeyType::AdditionalSymbols, "#+=", "ABC", 2}, {KeyType::Space, "Space", "", 10}},
    };
}

KeyButtonScript& AddKey(Object& panel, const Key& key, const Box& box) {
    const bool isCharacter = key.type == KeyType::Character;
    auto& button = AddBlankButton(panel, "Key", box, key.type == KeyType::Enter ? kPrimary : kSecondary);
    auto& object = button.Owner();
    auto& label = AddText(
        object, Inside(object), key.value,
        {.size = isCharacter ? 18.0F : 14.0F, .bold = !isCharacter, .alignment = Engine::Alignment::Center});
    if (isCharacter) {
        // The keyboard starts shifted.
        label.style = Engine::FontStyle::UpperCase;
    } else if (key.type == KeyType::Backspace) {
        AddIcon(object, 22, Icons::kBackspace, kText);
    }
    // The script gets the value as Layout gives it, in lower case, since the upper case above is
    // only the label's style.
    return object.Add<KeyButtonScript>({.keyType = key.type,
                                        .keySize = object.size,
                                        .keyValue = key.value,
                                        .keyAdditionalValue = key.symbol,
                                        .targetTextKey = label,
                                        .button = button});
}

std::vector<KeyButtonScript*> AddKeys(Object& panel) {
    std::vector<KeyButtonScript*> keys;
    float y = kPadding + kPreviewHeight + kGap;
    for (const auto& row : Layout()) {
        float x = kPadding;
        for (const auto& key : row) {
            // A key of width 2 is 2 * 60 - 6 = 114 units wide, which is what two letter keys and
            // the gap between them take.
            keys.push_back(&AddKey(panel, key, {x, y, key.width * kPitch.x - kGap, kPitch.y - kGap}));
            x += key.width * kPitch.x;
        }
        y += kPitch.y;
    }
    return keys;
}

void Animate(Object& panel) {
    constexpr double kSeconds = 0.12;
    // At share 0 the panel is transparent and its y is -10; at share 1 it is opaque and in place.
    // Close passes 1 - progress, so at a progress of 0.25 the share is 0.75 and y is -2.5.
    const auto show = [&panel, &group = panel.Add<Engine::Group>()](float share) {
        group.alpha = share;
        panel.transform.position.y = (share - 1) * 10;
    };
    const auto& ending = panel.Add<DeactivateAnimation>();
    panel.Add<Engine::Animator>({
        .opening = {kSeconds, show},
        .triggers = {{"Stay", {0, [show](float) { show(1); }}},
                     {"Close",
                      {kSeconds, [show](float progress) { show(1 - progress); },
                       [&ending] { ending.Deactivate(); }}}},
    });
}

/// A short, soft tick.
Engine::Sound ClickSound() {
    Engine::Sound sound;
    // A fortieth of a second, or 25 ms. By then the decay has brought the amplitude from 0.25 down
    // to about 0.0004, so the sound can stop there without an audible cut.
    for (int index = 0; index < Engine::Sound::kSampleRate / 40; ++index) {
        const float time = static_cast<float>(index) / Engine::Sound::kSampleRate;
        sound.samples.push_back(0.25F * std::exp(-260 * time) *
                                std::sin(2 * std::numbers::pi_v<float> * 1400 * time));
    }
    return sound;
}

}  // namespace

KeyboardManager& BuildKeyboard(Object& canvas) {
    // Set before the panel is added, because the panel's box is taken from the canvas.
    canvas.size = kSize;
    auto& panel = AddBox(canvas, "Keys", Inside(canvas));
    FillOutlined(panel, kSidebar, kPanelRadius);
    Animate(panel);

    auto& preview = AddBox(panel, "Preview", {kPadding, kPadding, kSize.x - 2 * kPadding, kPreviewHeight});
    Fill(preview, kSunken, kControlRadius);
    return canvas.Add<KeyboardManager>({
        .keyButtonsList = AddKeys(panel),
        .buttonPressedSoundSource = &canvas.Add<Engine::AudioSource>({.sound = ClickSound()}),
        .reflectionText = &AddText(preview, Inside(preview, 14), "",
                                   {.color = kMuted, .alignment = Engine::Alignment::Center}),
    });
}

}  // namespace Quillmar::ZOLT::Scene
