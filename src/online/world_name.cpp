#include "online/world_name.h"

#include "engine/graphemes.h"

namespace {
// The code points of UTF-8 text, as RFC 3629 allows them (no overlong forms, no surrogates,
// nothing past U+10FFFF); false at the first byte that breaks the rules.
template <class Each>
bool each_code_point(std::string_view s, Each each) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int more = b < 0x80 ? 0 : b < 0xC2 ? -1 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : b < 0xF5 ? 3 : -1;
        if (more < 0 || i + static_cast<std::size_t>(more) >= s.size() + (more == 0 ? 1 : 0)) return false;
        char32_t c = more == 0 ? b : b & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
        if (!each(c)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}
}  // namespace

bool is_world_name(std::string_view name) {
    if (name.empty() || name.size() > kWorldNameBytes) return false;
    // No control character: U+0000 to U+001F, U+007F and U+0080 to U+009F.
    const bool plain = each_code_point(name, [](char32_t c) { return c >= 0x20 && !(c >= 0x7F && c <= 0x9F); });
    return plain && engine::cluster_count(name) <= kWorldNameChars;
}
