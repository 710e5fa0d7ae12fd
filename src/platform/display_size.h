#pragma once
#include <cstdint>
#include <string_view>

// The sizes a display may be given on the command line and in an input script: "WxH", each
// side 1 to this many pixels.
inline constexpr int kMaxDisplay = 16384;

// The whole text as a whole number in decimal, nothing before or after it.
bool read_whole(std::string_view text, std::int64_t& v);
// "WxH" within the sizes above.
bool read_display_size(std::string_view text, int& width, int& height);
