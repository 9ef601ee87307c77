#pragma once
// The virtual screen every layout and board position is written for: a 1024 x 768 game
// area placed in a 1366-unit-wide space, so that wide screens show more background.

namespace ScreenGeometry {
// The game area.
inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;
inline constexpr int kCentreX = kWidth / 2;
inline constexpr int kCentreY = kHeight / 2;
// The wide space around it, and how far the game area sits from its left edge.
inline constexpr int kWideWidth = 1366;
inline constexpr int kWideHeight = 768;
inline constexpr int kWideOffset = (kWideWidth - kWidth) / 2;
}  // namespace ScreenGeometry
