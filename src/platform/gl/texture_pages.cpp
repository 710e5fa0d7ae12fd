/*
 * Splits each axis of an image separately into nearly equal spans; a page pairs one span across
 * with one down, and lookups are binary searches over the edges.
 */
#include "platform/gl/texture_pages.h"

#include <algorithm>

namespace {
// Edges cutting [0, size) into equal parts of at most `part`.
std::vector<int> cuts(int size, int part) {
    // Rounded up: 5568 in parts of at most 2046 gives 3, so the edges are 0, 1856, 3712, 5568.
    const int n = std::max(1, (size + part - 1) / part);
    std::vector<int> edges;
    for (int i = 0; i <= n; ++i) edges.push_back(static_cast<int>(static_cast<long long>(size) * i / n));
    return edges;
}
}  // namespace

TexturePages::TexturePages(int width, int height, int limit)
    : width_(width),
      height_(height),
      xs_(cuts(std::max(width, 1), limit - 2 * kMargin)),
      ys_(cuts(std::max(height, 1), limit - 2 * kMargin)) {}

TexturePages::Page TexturePages::page(int column, int row) const {
    const std::size_t c = static_cast<std::size_t>(column), r = static_cast<std::size_t>(row);
    return {xs_[c], ys_[r], xs_[c + 1], ys_[r + 1]};
}

int TexturePages::column_of(double x) const {
    // Leaving the outer edges out of the search keeps the result an existing column even for x
    // outside the image.
    const auto it = std::upper_bound(xs_.begin() + 1, xs_.end() - 1, x);
    return static_cast<int>(it - xs_.begin()) - 1;
}

int TexturePages::row_of(double y) const {
    const auto it = std::upper_bound(ys_.begin() + 1, ys_.end() - 1, y);
    return static_cast<int>(it - ys_.begin()) - 1;
}
