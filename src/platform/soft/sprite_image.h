#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/soft/pixels.h"

// Where and how one rectangle of an image lands on the output. The game places it in view
// pixels; the output is the view scaled by (kx, ky), and the image is filtered straight onto
// it, so nothing is drawn at view size and scaled again afterwards.
struct Placement {
    int sx = 0, sy = 0, sw = 0, sh = 0;     // source rectangle, image pixels
    double dx = 0, dy = 0, dw = 0, dh = 0;  // destination rectangle, view pixels
    double angle = 0, cx = 0, cy = 0;       // degrees counterclockwise about (cx, cy) in it
    bool flip_x = false, flip_y = false;
    std::uint32_t r = 255, g = 255, b = 255, a = 255;  // tint and alpha
    double kx = 1, ky = 1;                             // output pixels per view pixel
    bool operator==(const Placement&) const = default;
};

// What an upright draw filtered, row by row, before tint and blending: the same placement of the
// same image filters to the same rows, so a draw that is made again frame after frame (a menu's
// buttons and texts over a moving backdrop) is filtered once and afterwards only blended.
struct FilteredDraw {
    struct Row {
        int y, x, n;       // output row, first column, how many pixels
        std::size_t from;  // where they start in px
    };
    std::vector<Row> rows;
    std::vector<std::uint32_t> px;
    std::size_t bytes() const { return rows.size() * sizeof(Row) + px.size() * sizeof(std::uint32_t); }
    // Blends the rows onto the output as the draw they were kept from would, tinted by p.
    void draw(const PixelTarget& out, const Placement& p) const;
};

// An atlas image kept premultiplied, with the runs of each row that hold any ink, so that a
// draw filters only where something shows. Drawing is bilinear with pixel centres mapped onto
// pixel centres, exactly as scaling a finished picture would filter it, and outside its
// rectangle the image is transparent, so its edges fade over whatever is beneath.
class SpriteImage {
public:
    // ARGB pixels with straight alpha, row after row.
    SpriteImage(const std::uint32_t* argb, int width, int height, int pitch);
    int width() const { return width_; }
    int height() const { return height_; }
    // What it holds in memory.
    std::size_t bytes() const {
        return px_.size() * sizeof(std::uint32_t) + (runs_.size() + solid_.size()) * sizeof(Run) +
               row_start_.size() * sizeof(std::uint32_t);
    }

    // With `keep`, an upright draw also keeps what it filtered there, every row of it, shown
    // or not; a turned draw keeps nothing and leaves `keep` empty.
    void draw(const PixelTarget& out, const Placement& p, FilteredDraw* keep = nullptr) const;
    // Calls `row` with each output row that this draw covers with opaque pixels from edge to
    // edge, so that nothing drawn before it need be drawn there.
    void hidden_rows(const Placement& p, int out_w, int out_h, const std::function<void(int)>& row) const;

private:
    void draw_upright(const PixelTarget& out, const Placement& p, FilteredDraw* keep) const;
    void draw_turned(const PixelTarget& out, const Placement& p) const;
    // The premultiplied pixel, transparent outside [x0, x1) x [y0, y1).
    std::uint32_t at(int x, int y, int x0, int y0, int x1, int y1) const;
    // The inked columns of row y inside [x0, x1), as [first, last); empty when first >= last.
    void ink(int y, int x0, int x1, int& first, int& last) const;

    struct Run {
        int x0, x1;
    };
    int width_, height_;
    std::vector<std::uint32_t> px_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> row_start_;  // first run of each row; one more at the end
    std::vector<Run> solid_;                // the widest wholly opaque stretch of each row
};
