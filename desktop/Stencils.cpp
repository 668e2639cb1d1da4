#include "desktop/Stencils.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Desktop {
namespace {

/// `depthAt` tells how many pixels inside the shape a point lies; it is negative outside.
template <class Depth>
SdlPtr<SDL_Surface> Stencil(int side, const Depth& depthAt) {
    auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixel = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float coverage = std::clamp(depthAt(glm::vec2(x, y) + 0.5F) + 0.5F, 0.0F, 1.0F);
            *pixel++ = static_cast<Uint32>(coverage * 255) << 24 | 0xFFFFFF;
        }
    }
    return surface;
}

/// In units of the sprite's grid.
float DepthIn(const Engine::Sprite& sprite, glm::vec2 point) {
    float nearest = Engine::Sprite::kGrid;
    bool enclosed = false;
    for (const auto& stroke : sprite.strokes) {
        for (std::size_t index = 1; index < stroke.size(); ++index) {
            const auto from = stroke[index - 1];
            const auto along = stroke[index] - from;
            const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6F);
            nearest = std::min(nearest, glm::distance(point, from + along * std::clamp(share, 0.0F, 1.0F)));

            const bool passesLevel = (from.y > point.y) != (stroke[index].y > point.y);
            enclosed ^= passesLevel && point.x < from.x + along.x * (point.y - from.y) / along.y;
        }
    }
    return sprite.strokeWidth / 2 + (sprite.filled && enclosed ? nearest : -nearest);
}

}  // namespace

SdlPtr<SDL_Surface> DiscStencil(int radius) {
    const auto reach = static_cast<float>(radius);
    return Stencil(2 * radius,
                   [&](glm::vec2 point) { return reach - glm::distance(point, glm::vec2(reach)); });
}

SdlPtr<SDL_Surface> SpriteStencil(const Engine::Sprite& sprite, int side) {
    const float scale = static_cast<float>(side) / Engine::Sprite::kGrid;
    return Stencil(side, [&](glm::vec2 point) { return DepthIn(sprite, point / scale) * scale; });
}

}  // namespace Desktop
