#include "platform/soft/tiled_backdrop.h"

#include <gtest/gtest.h>

#include <vector>

// A backdrop tile filtered once to the output's scale, its rows made when first drawn: what
// shows at once, the rest ahead of need.
namespace {
constexpr std::uint32_t kBlack = 0xFF000000u;

// A band of pixels given by f(x, y), counting how often it is fetched.
struct Band {
    int w, h;
    std::uint32_t (*f)(int x, int y);
    int fetched = 0;
    TiledBackdrop::Source source() {
        return [this](std::vector<std::uint32_t>& px, int& width, int& height) {
            ++fetched;
            width = w, height = h;
            px.resize(static_cast<std::size_t>(w * h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y * w + x)] = f(x, y);
            return true;
        };
    }
};

std::vector<std::uint32_t> drawn(TiledBackdrop& b, int y, int out_w, int x, const RowCover& hidden = {}) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(out_w), kBlack);
    if (const TiledBackdrop::Row* r = b.row(y, x, out_w)) b.draw(*r, out.data(), out_w, x, hidden);
    return out;
}

bool always() { return true; }
}  // namespace

// Copies of the tile meet without a seam at any scale: a tile of one colour stays that colour
// across every join, and its rows are opaque.
TEST(TiledBackdrop, CopiesOfATileMeetWithoutASeam) {
    Band band{16, 8, [](int, int) { return 0xFF336699u; }};
    for (const double k : {1.0, 1280.0 / 718, 0.6, 2.5}) {
        TiledBackdrop b(16, 8, 0, 1, band.source());
        b.set_scale(k, k);
        for (int y = 0; y < b.period_y(); ++y) {
            const TiledBackdrop::Row* r = b.row(y, 7, 100);
            ASSERT_TRUE(r) << k << " row " << y;
            EXPECT_TRUE(b.opaque(*r, 7, 100)) << k << " row " << y;
            for (const std::uint32_t px : drawn(b, y, 100, 7)) EXPECT_EQ(px, 0xFF336699u) << k << " row " << y;
        }
    }
}

TEST(TiledBackdrop, RepeatsEveryPeriodWhereverItStarts) {
    Band band{16, 4, [](int x, int) { return 0xFF000000u | static_cast<std::uint32_t>(x * 16); }};
    TiledBackdrop b(16, 4, 0, 1, band.source());
    b.set_scale(1280.0 / 718, 1280.0 / 718);
    const int p = b.period_x();
    EXPECT_EQ(p, 29);  // 16 * 1.78, rounded
    for (const int x : {0, 5, -3, 100}) {
        const std::vector<std::uint32_t> row = drawn(b, 2, 3 * p, x);
        for (int i = 0; i + p < 3 * p; ++i)
            EXPECT_EQ(row[static_cast<std::size_t>(i)], row[static_cast<std::size_t>(i + p)]);
        // The tile's left edge lands on x: the darkest column follows the wrap from the brightest.
        const int left = ((x % p) + p) % p;
        EXPECT_LT(row[static_cast<std::size_t>(left)] & 255u, row[static_cast<std::size_t>((left + p - 1) % p)] & 255u);
    }
}

TEST(TiledBackdrop, RowsOutsideTheBandAreEmptyAndItsEdgesFade) {
    // A 4-row band at rows 10..13 of a 20-row tile, at the view's scale and at twice it.
    Band band{4, 4, [](int, int) { return 0xFFFFFFFFu; }};
    TiledBackdrop b(4, 20, 10, 1, band.source());
    b.set_scale(1, 1);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(b.row(y, 0, 4) != nullptr, y >= 10 && y < 14) << y;
    // Output rows 19 and 20 sample a quarter and three quarters into the band's top row.
    b.set_scale(2, 2);
    EXPECT_EQ(b.row(18, 0, 8), nullptr);
    ASSERT_TRUE(b.row(19, 0, 8) && b.row(20, 0, 8) && b.row(21, 0, 8));
    EXPECT_FALSE(b.opaque(*b.row(19, 0, 8), 0, 8));
    EXPECT_EQ(drawn(b, 19, 8, 0)[3], 0xFF3F3F3Fu);
    EXPECT_EQ(drawn(b, 20, 8, 0)[3], 0xFFBFBFBFu);
    EXPECT_TRUE(b.opaque(*b.row(21, 0, 8), 0, 8));
}

// A denser band is a tile of the same view size, with as many image pixels to a view pixel as its
// density: the period comes from the view's tile, and at a scale of the density each image pixel
// is one output pixel, drawn as it is.
TEST(TiledBackdrop, ADenserBandKeepsTheTilesSizeAndShowsEveryPixel) {
    // A 4 x 20 tile whose band is rows 10..13, held at density 3: 12 x 12 image pixels.
    Band band{12, 12, [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 20 + y); }};
    TiledBackdrop b(4, 20, 10, 3, band.source());
    b.set_scale(3, 3);
    EXPECT_EQ(b.period_x(), 12);
    EXPECT_EQ(b.period_y(), 60);
    EXPECT_EQ(b.row(29, 0, 12), nullptr);
    for (int y = 30; y < 42; ++y) {
        const std::vector<std::uint32_t> row = drawn(b, y, 12, 0);
        for (int x = 0; x < 12; ++x) EXPECT_EQ(row[static_cast<std::size_t>(x)], band.f(x, y - 30)) << x << ", " << y;
    }
    EXPECT_EQ(b.row(42, 0, 12), nullptr);
    // At a scale of 1 the same band fills the same 4 x 20 period.
    b.set_scale(1, 1);
    EXPECT_EQ(b.period_x(), 4);
    EXPECT_EQ(b.period_y(), 20);
}

TEST(TiledBackdrop, SourceIsFetchedOnlyToMakeRowsAndAgainAfterRelease) {
    Band band{4, 4, [](int, int) { return 0xFFFFFFFFu; }};
    TiledBackdrop b(4, 20, 10, 1, band.source());
    b.set_scale(1, 1);
    b.row(11, 0, 4);
    b.row(12, 0, 4);
    EXPECT_EQ(band.fetched, 1);
    b.release();
    b.row(12, 0, 4);  // made already
    b.row(3, 0, 4);   // outside the band, which is known by now
    EXPECT_EQ(band.fetched, 1);
    b.row(13, 0, 4);
    EXPECT_EQ(band.fetched, 2);
    b.set_scale(2, 2);  // rows for another scale are made anew
    b.row(22, 0, 8);
    EXPECT_EQ(band.fetched, 2);  // still held since the last fetch
}

TEST(TiledBackdrop, WhatIsHiddenIsLeftAloneAndTransparentPartsShowThrough) {
    // Opaque white with a transparent hole in columns 30 and 31.
    Band band{64, 1, [](int x, int) { return x == 30 || x == 31 ? 0u : 0xFFFFFFFFu; }};
    TiledBackdrop b(64, 1, 0, 1, band.source());
    b.set_scale(1, 1);
    ASSERT_TRUE(b.row(0, 0, 64));
    EXPECT_FALSE(b.opaque(*b.row(0, 0, 64), 0, 64));
    RowCover hidden;
    hidden.add(40, 50);
    const std::vector<std::uint32_t> row = drawn(b, 0, 64, 0, hidden);
    for (int x = 0; x < 64; ++x) {
        const bool shows = x < 30 || (x >= 32 && x < 40) || x >= 50;
        EXPECT_EQ(row[static_cast<std::size_t>(x)], shows ? 0xFFFFFFFFu : kBlack) << x;
    }
    // What the row covers for the backdrops under it: everything but the hole. (Runs too short
    // to be worth tracking are not counted, and these are long.)
    RowCover cover;
    b.cover(*b.row(0, 0, 64), 64, 0, cover);
    std::vector<std::pair<int, int>> gaps;
    cover.gaps(0, 64, [&](int a, int z) { gaps.emplace_back(a, z); });
    EXPECT_EQ(gaps, (std::vector<std::pair<int, int>>{{30, 32}}));
}

// A wide tile with an opaque texture, a flat stretch, a fade and a clear gap, at the window's
// scale: wider than the output, so a row is first made only where it shows.
std::uint32_t wide(int x, int y) {
    if (x >= 1500 && x < 1520) return 0u;                                                  // clear
    if (x >= 1520 && x < 1560) return 0x80000000u | static_cast<std::uint32_t>(x - 1520);  // faded
    if (x >= 600 && x < 1100) return 0xFF204060u;                                          // flat
    return 0xFF000000u | static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFFFF);            // texture
}

TEST(TiledBackdrop, ARowMadeInPiecesIsTheRowMadeWhole) {
    constexpr double k = 1280.0 / 718;
    constexpr int out_w = 1280;
    Band band{2048, 8, wide};
    TiledBackdrop whole(2048, 8, 0, 1, band.source());
    whole.set_scale(k, k);
    const int p = whole.period_x();
    ASSERT_GT(p, 2 * out_w);
    // As wide as the period, the output needs every piece at once.
    std::vector<std::vector<std::uint32_t>> reference;
    for (int y = 0; y < whole.period_y(); ++y) reference.push_back(drawn(whole, y, p, 0));
    // The same rows first drawn at an offset and finished ahead, then drawn everywhere; and the
    // pieces first made need not be the first pieces of the row.
    for (const int first_x : {0, -1000, -2500, 1000}) {
        TiledBackdrop b(2048, 8, 0, 1, band.source());
        b.set_scale(k, k);
        for (int y = 0; y < b.period_y(); ++y) {
            const std::vector<std::uint32_t> part = drawn(b, y, out_w, first_x);
            for (int i = 0; i < out_w; ++i) {
                const int c = (((i - first_x) % p) + p) % p;
                ASSERT_EQ(part[static_cast<std::size_t>(i)],
                          reference[static_cast<std::size_t>(y)][static_cast<std::size_t>(c)])
                    << first_x << " row " << y << " column " << i;
            }
        }
        EXPECT_TRUE(b.make_ahead(always));
        for (int y = 0; y < b.period_y(); ++y)
            EXPECT_EQ(drawn(b, y, p, 0), reference[static_cast<std::size_t>(y)]) << first_x << " row " << y;
    }
}

TEST(TiledBackdrop, FlatRunsKeepOnePixelAndTheSourceStaysUntilRowsAreFinished) {
    constexpr double k = 1280.0 / 718;
    Band band{2048, 8, wide};
    TiledBackdrop b(2048, 8, 0, 1, band.source());
    b.set_scale(k, k);
    const TiledBackdrop::Row* r = b.row(3, 0, 1280);
    ASSERT_TRUE(r);
    EXPECT_NE(r->made, 0u);
    b.release();  // rows are unfinished: the source stays
    b.want(5);    // hidden for now
    EXPECT_FALSE(b.make_ahead([] { return false; }));
    EXPECT_TRUE(b.make_ahead(always));
    EXPECT_EQ(band.fetched, 1);
    // The flat stretch, some 890 output columns, is kept as one pixel.
    EXPECT_LT(r->pixels_kept(), static_cast<std::size_t>(b.period_x() - 850));
    // Both rows finished, the wanted one without being drawn; the source can go.
    b.release();
    const TiledBackdrop::Row* wanted = b.row(5, 0, 1280);
    ASSERT_TRUE(wanted);
    EXPECT_EQ(band.fetched, 1);
    b.row(6, 0, 1280);
    EXPECT_EQ(band.fetched, 2);
}
