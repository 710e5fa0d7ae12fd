#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sdl/pixels.h"
#include "platform/sdl/row_cover.h"

// A backdrop tile filtered once to the output's scale and then only copied: the backdrops
// cover the whole output every frame, so filtering them every frame would be most of the work.
//
// The tile is scaled to a whole number of output pixels across and down, so copies of it meet
// without a seam; that period differs from the exact scale by less than half a pixel over the
// whole tile. Each output row of the tile is filtered the first time it is drawn and kept as
// runs (transparent runs skipped, opaque runs copied, the rest blended), so rows that never
// show, because they are off the view or under an opaque row of a nearer backdrop, cost
// neither time nor memory. The source pixels are only held while rows are being made.
class TiledBackdrop {
public:
    // Premultiplied ARGB of the band, `width` by `height`; false when it cannot be had.
    using Source = std::function<bool(std::vector<std::uint32_t>& pixels, int& width, int& height)>;

    // The band holds rows [band_top, band_top + its height) of a tile_w by tile_h tile.
    TiledBackdrop(int tile_w, int tile_h, int band_top, Source source);

    bool same_tile(int tile_w, int tile_h, int band_top) const {
        return tile_w == tile_w_ && tile_h == tile_h_ && band_top == band_top_;
    }
    // Output pixels per view pixel; rows made for another scale are dropped.
    void set_scale(double kx, double ky);
    int period_x() const { return period_x_; }
    int period_y() const { return period_y_; }

    // One output row of the tile as runs; `opaque` when it covers the output completely.
    struct Span {
        int x0, x1;  // [x0, x1)
        bool opaque;
        std::uint32_t first;  // where its pixels start in the row's pixels
    };
    struct Row {
        std::vector<Span> spans;
        std::vector<std::uint32_t> px;  // only the pixels of the spans
        bool opaque = false;
    };
    // Row y of the tile, [0, period_y()); null when nothing of the tile is in it.
    const Row* row(int y);
    // Draws a row with the tile's left edge at output column x (and again every period),
    // leaving out what `hidden` covers.
    void draw(const Row& r, std::uint32_t* out, int out_w, int x, const RowCover& hidden) const;
    // Asks for the pixels that drawing that row will read, ahead of time.
    void prefetch(const Row& r, int out_w, int x) const;
    // Adds where that row is opaque.
    void cover(const Row& r, int out_w, int x, RowCover& c) const;
    // Lets the source pixels go; a row made later fetches them again.
    void release();

private:
    bool hold_source();
    void make(int y);
    // Band row b filtered across to the output's scale; b < 0 is a transparent row. Going down
    // the tile each band row serves as the lower row and then as the upper one, so the last two
    // are kept.
    const std::uint32_t* across(int b);
    // Cuts a made row into its runs.
    void cut(const std::uint32_t* line, Row& row);

    int tile_w_, tile_h_, band_top_;
    Source source_;
    double kx_ = 0, ky_ = 0;
    int period_x_ = 1, period_y_ = 1;
    std::vector<Row> rows_;
    std::vector<bool> made_;
    std::vector<std::uint32_t> src_;
    int src_w_ = 0;
    int band_h_ = -1;  // the band's height once known
    bool held_ = false, failed_ = false;
    std::vector<int> col_, next_col_;  // the two source columns of each output column
    std::vector<std::uint16_t> wt4_;   // weight of the next column, 0..255, once per channel
    std::vector<std::uint32_t> line_;  // one output row before it is cut into runs
    std::vector<std::uint32_t> padded_;  // a band row padded out to the tile's width
    std::vector<std::uint32_t> across_[2];
    int across_row_[2] = {-2, -2};  // which band row each holds; -2 none
    int across_next_ = 0;           // the one to fill next
    std::vector<Span> cut_;         // the runs of the row being made
};
