#pragma once

#include <filesystem>
#include <glm/vec2.hpp>

namespace Desktop {

/// Saves what the main camera sees as a PNG. It needs no display.
void SaveScreenshot(const std::filesystem::path& file, glm::ivec2 size);

}  // namespace Desktop
