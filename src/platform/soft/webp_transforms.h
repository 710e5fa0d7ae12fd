#pragma once
#include <cstdint>
#include <vector>

// The four ways lossless WebP reshapes pixels before coding them, each undone here in place.
// A transform's own data is a small picture: one pixel for each block of 2^bits by 2^bits.
struct WebpTransform {
    enum Kind { predictor = 0, colour = 1, subtract_green = 2, colour_indexing = 3 };
    Kind kind = predictor;
    int bits = 0;   // the block size's bits, or for an indexed picture the pixels packed per byte's bits
    int width = 0;  // the picture's width where the transform applies (before any packing)
    std::vector<std::uint32_t> data;  // the blocks' pixels, or the colour table (256 entries)
};

// Undoes one transform on `px`, which holds the coded pixels (for an indexed picture packed:
// its width divided by 2^bits, rounded up) and then the pixels, `t.width` wide. The transform's
// data has been checked to be as large as the picture needs.
void undo_transform(const WebpTransform& t, int height, std::vector<std::uint32_t>& px);

// The blocks or packed pixels across a width of `width`: `width` / 2^bits, rounded up.
inline int blocks_across(int width, int bits) { return (width + (1 << bits) - 1) >> bits; }
