#pragma once
#include <vector>

// How an image too large for one texture is cut into pages: a GPU is sure to take textures of
// 2048 pixels a side and no more, and a sheet of hat icons is 5568 across. Each page owns a
// rectangle of the image and holds one pixel more on every side, the neighbours its edge
// filters with, so that a draw cut where two pages meet is filtered as one drawn whole.
class TexturePages {
public:
    static constexpr int kLimit = 2048;  // a page's side, margins included
    static constexpr int kMargin = 1;

    struct Page {
        int x0, y0, x1, y1;  // the image pixels it owns, [x0, x1) x [y0, y1)
        int width() const { return x1 - x0 + 2 * kMargin; }
        int height() const { return y1 - y0 + 2 * kMargin; }
    };

    TexturePages() = default;
    TexturePages(int width, int height, int limit = kLimit);
    int width() const { return width_; }
    int height() const { return height_; }
    int columns() const { return static_cast<int>(xs_.size()) - 1; }
    int rows() const { return static_cast<int>(ys_.size()) - 1; }
    int count() const { return columns() * rows(); }
    Page page(int column, int row) const;
    int index(int column, int row) const { return row * columns() + column; }
    // The first column (row) edge after x (y): where the page that owns x ends.
    int column_of(double x) const;
    int row_of(double y) const;
    double column_end(int column) const { return xs_[static_cast<std::size_t>(column) + 1]; }
    double row_end(int row) const { return ys_[static_cast<std::size_t>(row) + 1]; }
    double column_start(int column) const { return xs_[static_cast<std::size_t>(column)]; }
    double row_start(int row) const { return ys_[static_cast<std::size_t>(row)]; }

private:
    int width_ = 0, height_ = 0;
    std::vector<int> xs_{0, 0}, ys_{0, 0};  // the pages' edges across and down
};
