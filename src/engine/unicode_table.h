#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// What a character is, for cutting text into grapheme clusters and for choosing its face: its
// grapheme break class (the low four bits, in the order of BreakClass) and two emoji bits.
enum class BreakClass : std::uint8_t {
    other,
    cr,
    lf,
    control,
    extend,
    zwj,
    regional_indicator,
    prepend,
    spacing_mark,
    l,
    v,
    t,
    lv,
    lvt
};
constexpr std::uint8_t kPictographic = 16;  // Extended_Pictographic: an emoji or a symbol like one
constexpr std::uint8_t kEmojiLook = 32;     // drawn as an emoji picture unless asked otherwise

// Code points in runs of one value, in order, none overlapping; a code point in no run is
// `other` with neither bit.
struct CharRange {
    char32_t first, last;
    std::uint8_t value;
};
extern const CharRange kCharRanges[];
extern const std::size_t kCharRangeCount;

}  // namespace engine
