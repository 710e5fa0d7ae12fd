#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the PNGs our art generators write: 8 bits a channel, grey, grey and alpha, RGB or RGBA,
// not interlaced. The pixels come out as ARGB with straight alpha (alpha in the top byte), row
// after row, as the renderer takes them. Anything else, or anything damaged, is refused with a
// reason, never half read.
bool decode_png(const std::uint8_t* data, std::size_t size, std::vector<std::uint32_t>& argb, int& width,
                int& height, std::string& why);
