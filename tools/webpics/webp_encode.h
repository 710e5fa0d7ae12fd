#pragma once
#include <cstdint>
#include <vector>

// Packs ARGB pixels (straight alpha, alpha in the top byte) as lossless WebP with libwebp, at
// `effort` 0 (quickest) to 9 (smallest), keeping the colour under transparent pixels exactly,
// as the renderer's filtering blends it in at the edges. False when libwebp fails.
bool encode_webp_lossless(const std::vector<std::uint32_t>& argb, int width, int height, int effort,
                          std::vector<std::uint8_t>& out);
