#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/soft/pixels.h"
#include "platform/soft/row_cover.h"

// A backdrop tile filtered once to the output's scale and then only copied: the backdrops
// cover the whole output every frame, so filtering them every frame would be most of the work.
//
// The tile is scaled to a whole number of output pixels across and down, so copies of it meet
// without a seam; that period differs from the exact scale by less than half a pixel over the
// whole tile. Each output row of the tile is kept as runs (transparent runs skipped, opaque
// runs copied, the rest blended), so rows that never show, because they are off the view or
// under an opaque row of a nearer backdrop, cost neither time nor memory.
//
// A row is made in pieces across: the first time it is drawn only the pieces that show, and the
// rest of it by make_ahead() in the frames after, before scrolling brings them in. The first
// frame of a room thus filters about one output's width of each backdrop and not its whole
// period, which is three times that and more. The source pixels are held while rows are
// unfinished.
class TiledBackdrop {
public:
    // Premultiplied ARGB of the band, `width` by `height`; false when it cannot be had.
    using Source = std::function<bool(std::vector<std::uint32_t>& pixels, int& width, int& height)>;

    // The band holds rows [band_top, band_top + its height / density) of a tile_w by tile_h
    // tile of view pixels, `density` image pixels to a view pixel.
    TiledBackdrop(int tile_w, int tile_h, int band_top, int density, Source source);

    bool same_tile(int tile_w, int tile_h, int band_top, int density) const {
        return tile_w == view_w_ && tile_h == view_h_ && band_top * density == band_top_ && density == density_;
    }
    // Output pixels per view pixel; rows made for another scale are dropped. True when they are.
    bool set_scale(double kx, double ky);
    // Whether the source pixels are held now.
    bool holding() const { return held_; }
    int period_x() const { return period_x_; }
    int period_y() const { return period_y_; }

    // One output row of the tile as runs, sorted from the left. Most of the art's opaque area
    // is flat colour, which stays flat when filtered: such a run keeps one pixel and is filled,
    // so drawing it reads nothing and keeping it costs nothing.
    struct Span {
        int x0, x1;  // [x0, x1)
        bool opaque;
        bool flat;            // one colour, its only pixel at `first`
        std::uint32_t first;  // where its pixels start in the row's pixels
        std::uint32_t kept() const { return flat ? 1u : static_cast<std::uint32_t>(x1 - x0); }
    };
    struct Row {
        // Where drawing finds the runs and their pixels: the row's own while it is being made,
        // the backdrop's packed block once every row is finished.
        const Span* spans = nullptr;
        std::uint32_t count = 0;
        const std::uint32_t* px = nullptr;  // only the pixels of the runs
        std::uint64_t made = 0;             // which pieces are made
        std::uint64_t solid = 0;            // which of them are one opaque run across
        bool wanted = false;                // waiting to be made ahead
        std::vector<Span> own_spans;
        std::vector<std::uint32_t> own_px;
        std::span<const Span> runs() const { return {spans, count}; }
        std::size_t pixels_kept() const;
    };
    // Row y of the tile, [0, period_y()), with at least what shows of it when the tile's left
    // edge is at output column x on an output out_w wide; null when nothing of the tile shows.
    const Row* row(int y, int x, int out_w);
    // Whether that row covers every column of such an output.
    bool opaque(const Row& r, int x, int out_w) const;
    // Draws a row with the tile's left edge at output column x (and again every period),
    // leaving out what `hidden` covers.
    void draw(const Row& r, std::uint32_t* out, int out_w, int x, const RowCover& hidden) const;
    // Asks for the pixels that drawing that row will copy, ahead of time: the rows are rarely
    // still cached when a frame begins.
    void prefetch(const Row& r, int out_w, int x) const;
    // Adds where that row is opaque.
    void cover(const Row& r, int out_w, int x, RowCover& c) const;
    // Row y is on the output but hidden for now: it is made ahead, so that its showing later
    // does not have to fetch the source again.
    void want(int y) {
        if (y >= 0 && y < period_y_ && rows_[static_cast<std::size_t>(y)].made == 0) {
            rows_[static_cast<std::size_t>(y)].wanted = true;
            unfinished_.push_back(y);
        }
    }
    // Makes the rest of the rows drawn or wanted so far, a row at a time while `more()` says so;
    // true when none is left unfinished.
    template <class More>
    bool make_ahead(More&& more) {
        // In the order they were asked for, which is down the output: rows finished one after
        // another lie one after another in memory, as the frames read them.
        while (next_unfinished_ < unfinished_.size() && more()) {
            const int y = unfinished_[next_unfinished_++];
            Row& r = rows_[static_cast<std::size_t>(y)];
            if (r.made != all_) make(y, all_ & ~r.made);
        }
        if (next_unfinished_ < unfinished_.size()) return false;
        unfinished_.clear();
        next_unfinished_ = 0;
        if (unpacked_) pack();
        return true;
    }
    // Lets the source pixels go once every row drawn so far is finished; a row made later
    // fetches them again.
    void release();

private:
    bool hold_source();
    // Which pieces hold the columns that show with the tile's left edge at x.
    std::uint64_t showing(int x, int out_w) const;
    void make(int y, std::uint64_t pieces);
    // Band row b filtered across to the output's scale in the given pieces; b < 0 is a
    // transparent row. Going down the tile each band row serves as the lower row and then as
    // the upper one, so the last two are kept.
    // Returns the slot it is in; `keep` is a slot not to take (or -1).
    int across(int b, std::uint64_t pieces, int keep);
    // Adds the runs of line[x0, x1) to the row; true when that was the whole row at once.
    bool cut(const std::uint32_t* line, int x0, int x1, Row& row);
    // A finished row: runs split only where pieces met are joined again, its pixels in one
    // block of their size.
    void finish(Row& row);
    // Points drawing at what the row holds itself.
    static void own(Row& row);
    // Moves every row's runs and pixels into two blocks, row after row down the tile: a frame
    // then reads one stretch of memory, which the processor fetches ahead by itself, and not
    // a few thousand scattered ones.
    void pack();

    int view_w_, view_h_;  // the tile in view pixels, which the period is a whole number of output pixels of
    int density_;
    int tile_w_, tile_h_, band_top_;  // the tile in image pixels, which it is filtered from
    Source source_;
    double kx_ = 0, ky_ = 0;
    int period_x_ = 1, period_y_ = 1;
    int piece_w_ = 1, pieces_ = 1;
    std::uint64_t all_ = 1;  // every piece
    std::vector<Row> rows_;
    std::vector<Span> packed_spans_;
    std::vector<std::uint32_t> packed_px_;
    bool unpacked_ = false;        // some row holds its own runs
    std::vector<int> unfinished_;  // rows drawn with pieces still to make, or wanted
    std::size_t next_unfinished_ = 0;
    std::vector<std::uint32_t> src_;
    int src_w_ = 0;
    int band_h_ = -1;  // the band's height once known
    bool held_ = false, failed_ = false;
    std::vector<int> col_, next_col_;    // the two source columns of each output column
    std::vector<std::uint16_t> wt4_;     // weight of the next column, 0..255, once per channel
    std::vector<std::uint32_t> line_;    // one output row before it is cut into runs
    std::vector<std::uint32_t> padded_;  // a band row padded out to the tile's width
    std::vector<std::uint32_t> across_[2];
    int across_row_[2] = {-2, -2};           // which band row each holds; -2 none
    std::uint64_t across_made_[2] = {0, 0};  // which pieces of it are filtered
    int last_across_ = 0;
    std::vector<Span> cut_;  // scratch for joining runs
    std::vector<std::uint32_t> joined_;
};
