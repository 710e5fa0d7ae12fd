#pragma once
#include "engine/colour.h"

// The colours the screens write and fill in, as the canvas takes them: blue-green-red.
using engine::kBlack;
using engine::kWhite;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kYellow = 0x00FFFF;
inline constexpr int kOutline = 0x1F2A4A;  // the art's outline brown
inline constexpr int kCaption = 0x80B8E0;  // pale wood
