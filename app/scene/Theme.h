#pragma once

#include <cstdint>

#include "engine/Visuals.h"

/// The launcher's colours and measures. Lengths are canvas units.
namespace Quillmar::ZOLT::Scene::Theme {

constexpr Engine::Color Rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

inline constexpr auto kSunken = Rgb(0x10151F);
inline constexpr auto kSidebar = Rgb(0x151B28);
inline constexpr auto kPanel = Rgb(0x1B2333);
inline constexpr auto kRaised = Rgb(0x273145);
inline constexpr auto kHovered = Rgb(0x35425C);
inline constexpr auto kOutline = Rgb(0x3A4761);
inline constexpr auto kAccent = Rgb(0x3672E0);
inline constexpr auto kAccentHovered = Rgb(0x4C86F0);
inline constexpr auto kAccentText = Rgb(0x8DB7FF);
inline constexpr auto kText = Rgb(0xEEF2F9);
inline constexpr auto kMuted = Rgb(0xA0ACC3);
inline constexpr auto kFaint = Rgb(0x6F7C96);
inline constexpr auto kError = Rgb(0xFF8F8F);
inline constexpr Engine::Color kClear{0, 0, 0, 0};

inline constexpr float kMetresPerUnit = 0.002F;
inline constexpr float kPanelRadius = 18;
inline constexpr float kControlRadius = 10;
inline constexpr float kControlHeight = 48;

// The page beside the sidebar.
inline constexpr float kPageWidth = 710;
inline constexpr float kPageHeight = 460;
inline constexpr float kMargin = 36;
inline constexpr float kInnerWidth = kPageWidth - 2 * kMargin;
inline constexpr float kRightEdge = kPageWidth - kMargin;
/// The top of the row of buttons that ends a page.
inline constexpr float kButtonRow = kPageHeight - kMargin - kControlHeight;

}  // namespace Quillmar::ZOLT::Scene::Theme
