#include "desktop/Screenshot.h"

#include <fmt/format.h>
#include <png.h>

#include "desktop/Painter.h"
#include "support/Errors.h"

namespace Desktop {

void SaveScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_BGRA32));
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()));
    Painter painter(*renderer);
    painter.Paint(TakePicture(size));
    SDL_RenderFlush(renderer.get());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.x);
    image.height = static_cast<png_uint_32>(size.y);
    image.format = PNG_FORMAT_BGRA;
    if (png_image_write_to_file(&image, file.c_str(), 0, surface->pixels, surface->pitch, nullptr) == 0) {
        throw Support::IoError(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

}  // namespace Desktop
