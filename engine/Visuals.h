#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

/// Red, green, blue and alpha, from 0 to 1.
using Color = glm::vec4;

/// A line drawing on a square grid, y downwards, that stays crisp at any size.
struct Sprite {
    static constexpr float kGrid = 24;

    using Stroke = std::vector<glm::vec2>;

    std::vector<Stroke> strokes;
    float strokeWidth = 2;
    /// The strokes are outlines, and their insides are painted too.
    bool filled = false;
};

/// Paints its object's rectangle: with a sprite, or else solid.
class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color{1};
    float cornerRadius = 0;
    /// A thin line just inside the rectangle's edge.
    std::optional<Color> outline;
};

/// Flags that change how a label's letters look, not its text.
enum class FontStyle { Normal = 0, LowerCase = 8, UpperCase = 16 };

enum class Alignment { Left, Center };

/// Where editing takes place, as byte offsets. The text between the two ends is selected.
struct Caret {
    std::size_t position = 0;
    std::size_t anchor = 0;

    bool operator==(const Caret&) const = default;
};

/// A text inside its object's rectangle; what does not fit is cut off.
class Label : public Component {
public:
    /// The text with the style applied.
    std::string Displayed() const;

    std::string text;
    Color color{1};
    float fontSize = 16;
    bool bold = false;
    FontStyle style = FontStyle::Normal;
    Alignment alignment = Alignment::Left;
    bool wraps = false;
    std::optional<Caret> caret;
};

/// Fades, or switches off the controls of, its object and everything below it.
class Group : public Component {
public:
    bool interactable = true;
    float alpha = 1;
};

/// Shows a tracked hand, whose model is the object's children, for as long as it is enabled.
class HandMesh : public Component {
private:
    void OnEnable() override { ShowModel(true); }
    void OnDisable() override { ShowModel(false); }

    void ShowModel(bool shown);
};

}  // namespace Engine
