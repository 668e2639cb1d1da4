#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

namespace Desktop {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Takes over what an SDL call made, or throws the call's error.
template <class T>
SdlPtr<T> Own(T* made) {
    if (!made) {
        throw std::runtime_error(SDL_GetError());
    }
    return SdlPtr<T>(made);
}

}  // namespace Desktop
