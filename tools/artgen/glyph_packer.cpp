/*
 * Shelf packing in call order: rows already left are never filled further.
 */
#include "glyph_packer.hpp"

#include <algorithm>
#include <stdexcept>

namespace artgen {

GlyphPacker::Spot GlyphPacker::place(int w, int h) {
    if (w + 2 * kGap > width_) throw std::runtime_error("glyph wider than the sheet");
    // At width 64 a 10-wide glyph still fits at x 53, but at 54 it starts a new row.
    if (cursor_x_ + w + kGap > width_) {
        shelf_y_ += shelf_h_ + kGap;
        shelf_h_ = 0;
        cursor_x_ = kGap;
    }
    const Spot spot{cursor_x_, shelf_y_};
    cursor_x_ += w + kGap;
    shelf_h_ = std::max(shelf_h_, h);
    return spot;
}

}  // namespace artgen
