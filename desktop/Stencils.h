#pragma once

#include "desktop/Sdl.h"
#include "engine/Visuals.h"

namespace Desktop {

/// White shapes with smooth edges, to be tinted when they are painted.
SdlPtr<SDL_Surface> DiscStencil(int radius);
SdlPtr<SDL_Surface> SpriteStencil(const Engine::Sprite& sprite, int side);

}  // namespace Desktop
