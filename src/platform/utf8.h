#pragma once
#include <string>
#include <string_view>

// Text typed into a dialog is edited a character (code point) at a time, and goes back to the
// game as UTF-8.

// Malformed bytes are left out: a field shows, and gives back, only real characters.
std::u32string decode_utf8(std::string_view text);
// Code points that cannot be encoded (surrogates, beyond U+10FFFF) are left out.
std::string encode_utf8(std::u32string_view text);
