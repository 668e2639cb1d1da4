#pragma once

#include <variant>
#include <vector>

#include "engine/Raycaster.h"
#include "engine/Visuals.h"

namespace Desktop {

/// In pixels from the top left corner.
struct Area {
    int x, y, width, height;

    bool operator==(const Area&) const = default;
};

/// Fades from top to bottom.
struct Gradient {
    Engine::Color top, bottom;

    bool operator==(const Gradient&) const = default;
};

/// A sprite, or else a rounded rectangle.
struct Shape {
    Engine::Color color;
    int cornerRadius;
    const Engine::Sprite* sprite = nullptr;

    bool operator==(const Shape&) const = default;
};

struct Writing {
    std::string text;
    Engine::Color color;
    int size;
    bool bold;
    Engine::Alignment alignment;
    bool wraps;
    std::optional<Engine::Caret> caret;

    bool operator==(const Writing&) const = default;
};

struct Item {
    Area area;
    Area clip;
    std::variant<Gradient, Shape, Writing> content;

    bool operator==(const Item&) const = default;
};

/// Everything to paint, back to front. Two equal pictures look the same, which is how repainting is avoided.
using Picture = std::vector<Item>;

/// What the main camera sees in a view of this size. The camera looks along z, and every panel faces it.
Picture TakePicture(glm::ivec2 size);

/// From the main camera through a pixel of that view.
Engine::Ray RayThrough(glm::vec2 pixel, glm::ivec2 size);

}  // namespace Desktop
