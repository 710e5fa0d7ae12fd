#pragma once

namespace engine {

// Colours as the canvas takes them: blue-green-red integers. White tints nothing.
inline constexpr int kBlack = 0;
inline constexpr int kWhite = 0xFFFFFF;

}  // namespace engine
