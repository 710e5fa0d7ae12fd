#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads lossless WebP, the form the page carries our art in: the same pixels as the PNGs in
// about half the bytes. The pixels come out as ARGB with straight alpha (alpha in the top byte),
// row after row, exactly as they went in, which the browser's own decoder would not give (it
// hands pixels over premultiplied). Lossy WebP, animations and anything damaged are refused with
// a reason, never half read.
bool decode_webp(const std::uint8_t* data, std::size_t size, std::vector<std::uint32_t>& argb, int& width, int& height,
                 std::string& why);

// The same for a file: false with a reason when it cannot be read or decoded.
bool load_webp(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height, std::string& why);
