/*
 * Converts between UTF-8 bytes and code points. Decoding takes one code point per call from the
 * engine's own decoder; encoding chooses one to four bytes by the size of the value.
 */
#include "platform/utf8.h"

#include "engine/font.h"

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    // The loop has no step of its own: next_codepoint moves i past what it has read.
    for (std::size_t i = 0; i < text.size();)
        if (const unsigned c = engine::next_codepoint(text, i); c != engine::kNotACharacter)
            out.push_back(static_cast<char32_t>(c));
    return out;
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9, for example, becomes C3 A9: the top bits go in the lead byte, the low six in
            // the second.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            if (c >= 0xD800 && c < 0xE000) continue;
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x110000) {
            // Values from 0x110000 up match no branch, so they add no bytes.
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
