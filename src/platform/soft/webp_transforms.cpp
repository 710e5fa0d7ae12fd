/*
 * Turns coded pixels back into the pixels they stand for, one transform per call. undo_transform
 * picks the routine by the transform's kind. Prediction, colour and green rewrite the buffer where
 * it lies, while indexing builds a new one and swaps it in, since its output can be wider than its
 * input. Prediction reads neighbours it has already restored, so its pixels must be done in row
 * order, left to right; the other three treat each pixel by itself. Nothing is kept between calls.
 */
#include "platform/soft/webp_transforms.h"

#include <algorithm>
#include <cstdlib>

#include "platform/soft/pixels.h"

namespace {
using pixels::kOpaqueBlack;

// Channel by channel, each modulo 256.
inline std::uint32_t add(std::uint32_t a, std::uint32_t b) {
    // Alternate bytes are summed apart, so that a channel's carry lands in an empty byte and is
    // masked off (or falls off the top, for alpha) instead of spilling into its neighbour: 0xFF +
    // 0x02 gives 0x01.
    const std::uint32_t ag = (a & 0xFF00FF00u) + (b & 0xFF00FF00u);
    const std::uint32_t rb = (a & 0x00FF00FFu) + (b & 0x00FF00FFu);
    return (ag & 0xFF00FF00u) | (rb & 0x00FF00FFu);
}
// Channel by channel, rounded down.
inline std::uint32_t average(std::uint32_t a, std::uint32_t b) { return (((a ^ b) & 0xFEFEFEFEu) >> 1) + (a & b); }
inline int channel(std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); }
inline std::uint32_t clamped(int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); }

// Whichever of left and top is nearer, summed over the channels, to left + top - top-left.
std::uint32_t select(std::uint32_t l, std::uint32_t t, std::uint32_t tl) {
    // The estimate is l + t - tl, so its distance from left is |t - tl| and from top |l - tl|:
    // each sum uses the other pixel. With l 100, t 150 and tl 140 the estimate is 110, 10 from
    // left and 40 from top.
    int to_left = 0, to_top = 0;
    for (int s = 0; s < 32; s += 8) {
        to_left += std::abs(channel(t, s) - channel(tl, s));
        to_top += std::abs(channel(l, s) - channel(tl, s));
    }
    // A tie goes to top.
    return to_left < to_top ? l : t;
}
// Clamped, not wrapped as in add: 200 + 100 - 20 gives 255.
std::uint32_t add_subtract_full(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t v = 0;
    for (int s = 0; s < 32; s += 8) v |= clamped(channel(a, s) + channel(b, s) - channel(c, s)) << s;
    return v;
}
std::uint32_t add_subtract_half(std::uint32_t a, std::uint32_t b) {
    std::uint32_t v = 0;
    for (int s = 0; s < 32; s += 8) {
        const int x = channel(a, s);
        // The division rounds towards zero, which a shift would not: for 10 and 13, -3 / 2 is -1
        // and the result 9, where a shift would give 8.
        v |= clamped(x + (x - channel(b, s)) / 2) << s;
    }
    return v;
}

// Adds the prediction of one mode to a run of pixels of a row below the first, none of them at
// the row's left edge. `p` is the first pixel, `w` the picture's width. On the right edge the
// pixel up and to the right is the row's first, as the pixels lie one after another in memory.
template <int Mode>
void predict_run(std::uint32_t* p, int n, int w) {
    for (int i = 0; i < n; ++i, ++p) {
        // The left pixel is the one the previous step has just restored, so this loop can't be
        // reordered or split into independent lanes for the modes that use it.
        const std::uint32_t l = p[-1], t = p[-w], tr = p[1 - w], tl = p[-1 - w];
        std::uint32_t g;
        if constexpr (Mode == 1)
            g = l;
        else if constexpr (Mode == 2)
            g = t;
        else if constexpr (Mode == 3)
            g = tr;
        else if constexpr (Mode == 4)
            g = tl;
        else if constexpr (Mode == 5)
            g = average(average(l, tr), t);
        else if constexpr (Mode == 6)
            g = average(l, tl);
        else if constexpr (Mode == 7)
            g = average(l, t);
        else if constexpr (Mode == 8)
            g = average(tl, t);
        else if constexpr (Mode == 9)
            g = average(t, tr);
        else if constexpr (Mode == 10)
            g = average(average(l, tl), average(t, tr));
        else if constexpr (Mode == 11)
            g = select(l, t, tl);
        else if constexpr (Mode == 12)
            g = add_subtract_full(l, t, tl);
        else if constexpr (Mode == 13)
            g = add_subtract_half(average(l, t), tl);
        else
            g = kOpaqueBlack;  // mode 0, and the two unused modes 14 and 15
        *p = add(*p, g);
    }
}

using Run = void (*)(std::uint32_t*, int, int);
// Indexed by a four-bit mode, so all 16 entries must be there.
constexpr Run kRuns[16] = {predict_run<0>,  predict_run<1>,  predict_run<2>,  predict_run<3>,
                           predict_run<4>,  predict_run<5>,  predict_run<6>,  predict_run<7>,
                           predict_run<8>,  predict_run<9>,  predict_run<10>, predict_run<11>,
                           predict_run<12>, predict_run<13>, predict_run<14>, predict_run<15>};

// Needs at least one pixel: the first is written without a check.
void undo_predictor(const WebpTransform& t, int height, std::uint32_t* px) {
    const int w = t.width, block = 1 << t.bits, across = blocks_across(w, t.bits);
    // The first pixel is predicted black, the rest of the first row from the left, the first
    // column from above.
    px[0] = add(px[0], kOpaqueBlack);
    for (int x = 1; x < w; ++x) px[x] = add(px[x], px[x - 1]);
    for (int y = 1; y < height; ++y) {
        std::uint32_t* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        // Whatever mode the block names, since this pixel has no left neighbour in its own row.
        row[0] = add(row[0], row[-w]);
        const std::uint32_t* modes =
            t.data.data() + static_cast<std::size_t>(y >> t.bits) * static_cast<std::size_t>(across);
        for (int x = 1; x < w;) {
            // A run stops at its block's edge or the row's. With blocks of 8 and a width of 20 the
            // runs are 1 to 7, 8 to 15 and 16 to 19.
            const int end = std::min(w, (x / block + 1) * block);
            // The mode is the low four bits of the block pixel's green.
            kRuns[(modes[x >> t.bits] >> 8) & 0xF](row + x, end - x, w);
            x = end;
        }
    }
}

// Reads a byte as two's complement: 0xFF is -1.
inline int signed8(std::uint32_t v) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(v)); }

void undo_colour(const WebpTransform& t, int height, std::uint32_t* px) {
    const int w = t.width, across = blocks_across(w, t.bits);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        const std::uint32_t* blocks =
            t.data.data() + static_cast<std::size_t>(y >> t.bits) * static_cast<std::size_t>(across);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t e = blocks[x >> t.bits], v = row[x];
            const int green_to_red = signed8(e), green_to_blue = signed8(e >> 8), red_to_blue = signed8(e >> 16);
            // Green is left unchanged by this transform, so the coded value serves. The
            // multipliers count in 32nds: with 16 and a green of 0xF0 (-16), -256 >> 5 adds -8,
            // and a red of 5 wraps to 253.
            const int g = signed8(v >> 8);
            const int r = (channel(v, 16) + ((green_to_red * g) >> 5)) & 0xFF;
            // Blue takes its share from the red just restored, not the coded one, so red must be
            // worked out first.
            const int b = (channel(v, 0) + ((green_to_blue * g) >> 5) +
                           ((red_to_blue * signed8(static_cast<std::uint32_t>(r))) >> 5)) &
                          0xFF;
            row[x] = (v & 0xFF00FF00u) | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(b);
        }
    }
}

void undo_subtract_green(std::vector<std::uint32_t>& px) {
    for (std::uint32_t& v : px) {
        const std::uint32_t g = (v >> 8) & 0xFF;
        // Alpha and green have zero added and stay as they are; red and blue wrap, so 100 with a
        // green of 200 becomes 44.
        v = add(v, g << 16 | g);
    }
}

void undo_indexing(const WebpTransform& t, int height, std::vector<std::uint32_t>& px) {
    const int w = t.width, packed = blocks_across(w, t.bits);
    // With bits 2, each index takes 2 bits, the mask is 3 and four pixels share a green byte; with
    // bits 0 the whole byte is one index.
    const int per_index = 8 >> t.bits, mask = (1 << per_index) - 1, in_byte = (1 << t.bits) - 1;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(packed);
        std::uint32_t* o = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t g = (in[x >> t.bits] >> 8) & 0xFF;
            // The leftmost pixel sits in the lowest bits. With bits 2, x = 6 reads the second
            // packed pixel shifted by 4, so a green of 0xE4 gives index 2. An index can reach 255,
            // which the table's 256 entries cover.
            o[x] = t.data[(g >> ((x & in_byte) * per_index)) & static_cast<std::uint32_t>(mask)];
        }
    }
    // From here the buffer holds width times height pixels, no longer the packed count.
    px.swap(out);
}
}  // namespace

// The height is trusted to match the buffer; only the green step goes by the buffer's own size.
void undo_transform(const WebpTransform& t, int height, std::vector<std::uint32_t>& px) {
    switch (t.kind) {
        case WebpTransform::predictor: undo_predictor(t, height, px.data()); break;
        case WebpTransform::colour: undo_colour(t, height, px.data()); break;
        case WebpTransform::subtract_green: undo_subtract_green(px); break;
        case WebpTransform::colour_indexing: undo_indexing(t, height, px); break;
    }
}
