/*
 * Reads whole numbers and "WxH" sizes strictly, setting the caller's width and height only once
 * both sides have passed.
 */
#include "platform/display_size.h"

#include <charconv>

bool read_whole(std::string_view text, std::int64_t& v) {
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops quietly at the first non-digit, so "12px" is refused by where it stopped,
    // though v already holds 12.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool read_display_size(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    std::int64_t w = 0, h = 0;
    if (x == std::string_view::npos || !read_whole(text.substr(0, x), w) || !read_whole(text.substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > kMaxDisplay || h > kMaxDisplay) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
