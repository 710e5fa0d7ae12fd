/*
 * Cuts UTF-8 text into grapheme clusters and tells which are emoji pictures. Each code point is
 * looked up in a table of ranges, whose value holds the break class in its low four bits along
 * with picture flags. cluster_end walks forward and asks joined about each neighbouring pair,
 * carrying the history a pair alone can't show. Counting and cutting prefixes call it again from
 * where it last stopped, so a start offset has to be a cluster's start.
 */
#include "engine/graphemes.h"

#include <algorithm>

#include "engine/font.h"
#include "engine/unicode_table.h"

namespace engine {

namespace {
std::uint8_t value_of(unsigned cp) {
    const CharRange* end = kCharRanges + kCharRangeCount;
    // Finds the first range that starts after cp, so the one before it is the only range that can
    // hold cp. This relies on the table being sorted without overlaps; a code point in a gap gets
    // 0.
    const CharRange* r =
        std::upper_bound(kCharRanges, end, cp, [](unsigned c, const CharRange& x) { return c < x.first; });
    if (r == kCharRanges) return 0;
    --r;
    return cp <= r->last ? r->value : 0;
}

BreakClass class_of(unsigned cp) {
    // A malformed byte stands alone, as a control character does.
    if (cp == kNotACharacter) return BreakClass::control;
    return static_cast<BreakClass>(value_of(cp) & 15);
}

bool pictographic(unsigned cp) { return cp != kNotACharacter && (value_of(cp) & kPictographic) != 0; }

bool control_like(BreakClass c) { return c == BreakClass::control || c == BreakClass::cr || c == BreakClass::lf; }

// Whether the rules keep the two characters together, given what came before in the cluster.
bool joined(BreakClass a, BreakClass b, bool emoji_zwj, int regional_before_b, bool b_pictographic) {
    using B = BreakClass;
    // Has to come before the control check, which would otherwise part CR from LF.
    if (a == B::cr && b == B::lf) return true;
    if (control_like(a) || control_like(b)) return false;
    if (a == B::l && (b == B::l || b == B::v || b == B::lv || b == B::lvt)) return true;
    if ((a == B::lv || a == B::v) && (b == B::v || b == B::t)) return true;
    if ((a == B::lvt || a == B::t) && b == B::t) return true;
    if (b == B::extend || b == B::zwj || b == B::spacing_mark || a == B::prepend) return true;
    if (a == B::zwj && emoji_zwj && b_pictographic) return true;
    // Flags are pairs of regional indicators: an odd one before this one starts a pair.
    if (a == B::regional_indicator && b == B::regional_indicator) return regional_before_b % 2 == 1;
    return false;
}
}  // namespace

std::size_t cluster_end(std::string_view text, std::size_t i) {
    if (i >= text.size()) return text.size();
    unsigned cp = next_codepoint(text, i);
    BreakClass prev = class_of(cp);
    // An emoji followed by any extenders and a ZWJ joins the next emoji; regional indicators are
    // counted to pair them.
    bool after_picture = pictographic(cp);
    bool emoji_zwj = false;
    int regional = prev == BreakClass::regional_indicator ? 1 : 0;
    while (i < text.size()) {
        // Reads ahead on a copy, so a break leaves i at the start of the next cluster.
        std::size_t next = i;
        cp = next_codepoint(text, next);
        const BreakClass c = class_of(cp);
        const bool picture = pictographic(cp);
        if (!joined(prev, c, emoji_zwj, regional, picture)) break;
        // Reads after_picture before the lines below clear it for the ZWJ itself. In picture,
        // extender, ZWJ, picture, the extender leaves it true, the ZWJ sets emoji_zwj and the last
        // picture joins.
        emoji_zwj = c == BreakClass::zwj && after_picture;
        if (picture)
            after_picture = true;
        else if (c != BreakClass::extend)
            after_picture = false;
        // Four indicators in a row make two flags: at the second the count is 1, so it joins; at
        // the third it is 2, so the cluster ends.
        regional = c == BreakClass::regional_indicator ? regional + 1 : 0;
        prev = c;
        i = next;
    }
    return i;
}

std::size_t cluster_count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i = cluster_end(text, i)) ++n;
    return n;
}

std::string_view first_clusters(std::string_view text, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t k = 0; k < n && end < text.size(); ++k) end = cluster_end(text, end);
    return text.substr(0, end);
}

bool emoji_cluster(std::string_view cluster) {
    constexpr unsigned kTextLook = 0xFE0E, kEmojiAsked = 0xFE0F, kKeycap = 0x20E3;
    constexpr unsigned kToneFirst = 0x1F3FB, kToneLast = 0x1F3FF;
    std::size_t i = 0;
    if (cluster.empty()) return false;
    const unsigned first = next_codepoint(cluster, i);
    if (first == kNotACharacter) return false;
    bool emoji = (value_of(first) & kEmojiLook) != 0;
    // A regional indicator counts as a flag only when something follows it in the cluster.
    if (class_of(first) == BreakClass::regional_indicator && i < cluster.size()) emoji = true;
    while (i < cluster.size()) {
        const unsigned cp = next_codepoint(cluster, i);
        // The text look wins over whatever was found earlier in the cluster.
        if (cp == kTextLook) return false;
        if (cp == kEmojiAsked || cp == kKeycap || (cp >= kToneFirst && cp <= kToneLast)) emoji = true;
        if (cp == 0x200D && pictographic(first)) emoji = true;
    }
    return emoji;
}

}  // namespace engine
