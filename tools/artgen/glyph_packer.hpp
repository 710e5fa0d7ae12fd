#pragma once

namespace artgen {

// Places rectangles left to right in rows ("shelves") of a sheet of fixed width, keeping a
// one-pixel gap around each so filtering never bleeds one glyph into the next.
class GlyphPacker {
public:
    explicit GlyphPacker(int sheet_width) : width_(sheet_width) {}

    struct Spot {
        int x = 0;
        int y = 0;
    };
    // Throws when w is wider than the sheet allows.
    Spot place(int w, int h);
    // Height the sheet needs for everything placed so far.
    int height() const { return shelf_y_ + shelf_h_ + kGap; }

private:
    static constexpr int kGap = 1;
    int width_;
    int cursor_x_ = kGap;
    int shelf_y_ = kGap;
    int shelf_h_ = 0;
};

}  // namespace artgen
