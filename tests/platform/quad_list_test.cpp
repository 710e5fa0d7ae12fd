#include "platform/gl/quad_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// A frame becomes quads for one shader: images cut where their texture pages meet, tiles repeated
// over the port a whole number of pixels apart, boxes, in runs from one page each.

// Pages of at most the limit a side, margins included, that own every pixel of the image once.
TEST(TexturePages, CutAnImageIntoPagesAGpuTakesThatOwnEachPixelOnce) {
    const struct {
        int w, h, columns, rows;
    } cases[] = {{100, 50, 1, 1},  {2046, 2046, 1, 1}, {2047, 10, 2, 1},
                 {5568, 96, 3, 1}, {6144, 1680, 4, 1}, {2048, 4100, 2, 3}};
    for (const auto& c : cases) {
        const TexturePages pages(c.w, c.h);
        EXPECT_EQ(pages.columns(), c.columns) << c.w << "x" << c.h;
        EXPECT_EQ(pages.rows(), c.rows) << c.w << "x" << c.h;
        long long owned = 0;
        for (int row = 0; row < pages.rows(); ++row)
            for (int col = 0; col < pages.columns(); ++col) {
                const TexturePages::Page p = pages.page(col, row);
                EXPECT_LE(p.width(), TexturePages::kLimit);
                EXPECT_LE(p.height(), TexturePages::kLimit);
                owned += static_cast<long long>(p.x1 - p.x0) * (p.y1 - p.y0);
                EXPECT_EQ(pages.column_of(p.x0), col);
                EXPECT_EQ(pages.column_of(p.x1 - 1), col);
                EXPECT_EQ(pages.row_of(p.y1 - 1), row);
            }
        EXPECT_EQ(owned, static_cast<long long>(c.w) * c.h) << c.w << "x" << c.h;
    }
}

namespace {
constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

QuadList::Image upright(int sx, int sw, double dx, double dw) {
    return {sx, 0, sw, 4, dx, 0, dw, 4, 0, 0, 0, false, false, {255, 255, 255, 255}};
}
}  // namespace

// An image across pages is drawn in pieces that meet edge to edge, each from its own page, and
// together reach half an image pixel past the destination on every side, where its edges fade.
TEST(QuadList, AnImageAcrossPagesIsDrawnInPiecesThatMeet) {
    const TexturePages pages(30, 4, 12);  // pages of 10 pixels and their margins
    ASSERT_EQ(pages.columns(), 3);
    QuadList q;
    q.set_scale(2, 2, 200, 100);
    // Pixels 5 to 25 (three pages' worth) onto 40 view pixels at x 10: 2 view pixels each.
    q.image(pages, 7, upright(5, 20, 10, 40));
    ASSERT_EQ(q.quads(), 3u);
    ASSERT_EQ(q.runs().size(), 3u);
    const auto& v = q.vertices();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(q.runs()[i].page, static_cast<int>(i));
        EXPECT_EQ(q.runs()[i].image, 7);
        if (i + 1 < 3) {
            EXPECT_FLOAT_EQ(v[i * 4 + 1].x, v[(i + 1) * 4].x) << "piece " << i << " meets the next";
            EXPECT_FLOAT_EQ(v[i * 4 + 1].u, v[(i + 1) * 4].u);
        }
        // The rectangle sampled is the source's, whole: only its own edges fade.
        EXPECT_FLOAT_EQ(v[i * 4].rect[0], 5);
        EXPECT_FLOAT_EQ(v[i * 4].rect[2], 25);
    }
    // Half an image pixel (2 view pixels a pixel, 2 port pixels a view pixel) past either end.
    EXPECT_FLOAT_EQ(v[0].x, (10 - 1) * 2);
    EXPECT_FLOAT_EQ(v[0].u, 4.5f);
    EXPECT_FLOAT_EQ(v[9].x, (50 + 1) * 2);
    EXPECT_FLOAT_EQ(v[9].u, 25.5f);
    EXPECT_FLOAT_EQ(v[4].u, 10);  // the pages' seams
    EXPECT_FLOAT_EQ(v[8].u, 20);
}

// A tile is repeated a whole number of port pixels apart, as the software renderer repeats it,
// over every column of the port, its band's rows fading at their ends, and the copies meet.
TEST(QuadList, ATileRepeatsAWholeNumberOfPixelsApartOverThePort) {
    const TexturePages pages(64, 16);  // a 32 x 40 tile at density 2, its band rows 10..18
    QuadList q;
    const double k = 1280.0 / 718;
    q.set_scale(k, k, 300, 200);
    q.tiles(pages, 3, {32, 40, 64, 80, 20, 5, 0});
    const long long period = std::llround(32 * k);
    ASSERT_GT(q.quads(), 0u);
    std::vector<std::pair<float, float>> spans;
    // One copy's row of them, across.
    for (std::size_t i = 0; i < q.quads(); ++i)
        if (q.vertices()[i * 4].y == q.vertices()[0].y)
            spans.push_back({q.vertices()[i * 4].x, q.vertices()[i * 4 + 1].x});
    EXPECT_LT(spans.size(), q.quads()) << "copies down the port too";
    std::sort(spans.begin(), spans.end());
    EXPECT_LE(spans.front().first, 0);
    EXPECT_GE(spans.back().second, 300);
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        EXPECT_FLOAT_EQ(spans[i].second, spans[i + 1].first);
        EXPECT_FLOAT_EQ(spans[i + 1].first - spans[i].first, period);
    }
    EXPECT_EQ(std::llround(spans[1].first) % period, 5 % period);
    // Wrapping across, fading at the band's ends.
    const QuadList::Vertex& v = q.vertices()[0];
    EXPECT_LT(v.rect[0], -1e6);
    EXPECT_FLOAT_EQ(v.rect[1], 0);
    EXPECT_FLOAT_EQ(v.rect[3], 16);
    EXPECT_FLOAT_EQ(v.v, -0.5f);
}

// A box covers the pixels its edges cross, with the edges themselves to cover them in part; it
// samples no image and joins the run drawn before it.
TEST(QuadList, ABoxCoversThePixelsItsEdgesCrossAndJoinsTheRunBeforeIt) {
    const TexturePages pages(16, 16);
    QuadList q;
    q.set_scale(1.5, 1.5, 100, 100);
    q.image(pages, 2, upright(0, 16, 0, 16));
    q.box(1, 2, 3.5, 4, kWhite);
    q.image(pages, 2, upright(0, 16, 20, 16));
    q.image(pages, 5, upright(0, 16, 40, 16));
    ASSERT_EQ(q.runs().size(), 2u);
    EXPECT_EQ(q.runs()[0].count, 3u);
    EXPECT_EQ(q.runs()[1].image, 5);
    const QuadList::Vertex* box = &q.vertices()[4];
    EXPECT_FLOAT_EQ(box[0].box, 1);
    EXPECT_FLOAT_EQ(box[0].x, 1);  // 1.5 rounded down
    EXPECT_FLOAT_EQ(box[2].x, 6);  // 5.25 rounded up
    EXPECT_FLOAT_EQ(box[0].rect[0], 1.5f);
    EXPECT_FLOAT_EQ(box[0].rect[2], 5.25f);
    EXPECT_FLOAT_EQ(box[2].y, 6);
}
