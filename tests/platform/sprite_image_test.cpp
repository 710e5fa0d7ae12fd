#include "platform/soft/sprite_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Drawing an atlas image straight onto the output at the output's scale.
namespace {
constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

struct Picture {
    int w, h;
    std::vector<std::uint32_t> px;
    Picture(int width, int height, std::uint32_t fill = kBlack)
        : w(width), h(height), px(static_cast<std::size_t>(width * height), fill) {}
    PixelTarget target() { return {px.data(), w, h, w}; }
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

Placement place(int sw, int sh, double dx, double dy, double k = 1) {
    Placement p;
    p.sw = sw, p.sh = sh;
    p.dx = dx, p.dy = dy, p.dw = sw, p.dh = sh;
    p.kx = p.ky = k;
    return p;
}

int channel(std::uint32_t px, int shift) { return static_cast<int>((px >> shift) & 255); }
}  // namespace

TEST(SpriteImage, AtTheViewsScaleAnUprightImageLandsPixelForPixel) {
    const std::vector<std::uint32_t> img{kRed, kGreen, kBlue, kBlue, kRed, kGreen};  // 3 x 2
    SpriteImage s(img.data(), 3, 2, 3);
    struct Case {
        bool flip_x, flip_y;
        std::vector<std::uint32_t> top, bottom;  // what lands at (2..4, 1) and (2..4, 2)
    };
    const Case cases[] = {
        {false, false, {kRed, kGreen, kBlue}, {kBlue, kRed, kGreen}},
        {true, false, {kBlue, kGreen, kRed}, {kGreen, kRed, kBlue}},
        {false, true, {kBlue, kRed, kGreen}, {kRed, kGreen, kBlue}},
        {true, true, {kGreen, kRed, kBlue}, {kBlue, kGreen, kRed}},
    };
    for (const Case& c : cases) {
        Picture out(8, 5);
        Placement p = place(3, 2, 2, 1);
        p.flip_x = c.flip_x, p.flip_y = c.flip_y;
        s.draw(out.target(), p);
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(out.at(2 + x, 1), c.top[static_cast<std::size_t>(x)]) << c.flip_x << c.flip_y << " x " << x;
            EXPECT_EQ(out.at(2 + x, 2), c.bottom[static_cast<std::size_t>(x)]) << c.flip_x << c.flip_y << " x " << x;
        }
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x)
                if (y < 1 || y > 2 || x < 2 || x > 4) {
                    EXPECT_EQ(out.at(x, y), kBlack) << x << "," << y;
                }
    }
}

TEST(SpriteImage, TintAndAlphaBlendOverWhatIsThere) {
    const std::vector<std::uint32_t> white{0xFFFFFFFFu};
    SpriteImage s(white.data(), 1, 1, 1);
    struct Case {
        std::uint32_t r, g, b, a;
        std::uint32_t under, expect;
    };
    const Case cases[] = {
        {255, 0, 0, 255, kBlack, 0xFFFF0000u},      // tinted red
        {255, 255, 255, 128, kBlack, 0xFF808080u},  // half white over black
        {0, 0, 255, 128, kRed, 0xFF7F0080u},        // half blue over red
        {255, 255, 255, 0, kGreen, kGreen},         // invisible
    };
    for (const Case& c : cases) {
        Picture out(1, 1, c.under);
        Placement p = place(1, 1, 0, 0);
        p.r = c.r, p.g = c.g, p.b = c.b, p.a = c.a;
        s.draw(out.target(), p);
        EXPECT_EQ(out.at(0, 0), c.expect) << c.r << " " << c.g << " " << c.b << " " << c.a;
    }
}

// The generated art leaves the colour of transparent pixels to chance; scaling must not bring it
// into the edges, and a half-covered edge pixel must mix with what is under it.
TEST(SpriteImage, ScaledEdgesFadeOverTheBackgroundWithoutTheTransparentColour) {
    // Three rows of: transparent green, opaque red, opaque red, transparent green.
    std::vector<std::uint32_t> img;
    for (int y = 0; y < 3; ++y) img.insert(img.end(), {0x0000FF00u, kRed, kRed, 0x0000FF00u});
    SpriteImage s(img.data(), 4, 3, 4);
    for (const double k : {1.5, 1.7827, 2.0, 3.0}) {
        Picture out(16, 16, kBlue);
        s.draw(out.target(), place(4, 3, 0, 1, k));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const std::uint32_t px = out.at(x, y);
                EXPECT_EQ(channel(px, 8), 0) << "k " << k << " at " << x << "," << y;
                // Red and blue share every pixel, since the red is opaque over opaque blue.
                EXPECT_EQ(channel(px, 16) + channel(px, 0), 255) << "k " << k << " at " << x << "," << y;
            }
        // Where the sample falls between opaque pixels it is pure red.
        EXPECT_EQ(out.at(static_cast<int>(std::lround(2 * k - 0.5)), static_cast<int>(std::lround(2.5 * k - 0.5))),
                  kRed)
            << k;
    }
}

TEST(SpriteImage, OnlyTheSourceRectangleIsDrawn) {
    // Two 2 x 2 frames side by side: green, then red.
    const std::vector<std::uint32_t> img{kGreen, kGreen, kRed, kRed, kGreen, kGreen, kRed, kRed};
    SpriteImage s(img.data(), 4, 2, 4);
    for (const double k : {1.0, 1.7827, 2.5}) {
        Picture out(12, 12, kBlack);
        Placement p = place(2, 2, 1, 1, k);
        p.sx = 2;
        s.draw(out.target(), p);
        for (const std::uint32_t px : out.px) EXPECT_EQ(channel(px, 8), 0) << k;
        EXPECT_EQ(out.at(static_cast<int>(2 * k), static_cast<int>(2 * k)), kRed) << k;
    }
}

TEST(SpriteImage, TurningIsCounterclockwiseOnTheScreen) {
    // Red, green, blue from left to right, turned about the middle pixel.
    const std::vector<std::uint32_t> img{kRed, kGreen, kBlue};
    SpriteImage s(img.data(), 3, 1, 3);
    struct Case {
        double angle;
        int red_x, red_y, blue_x, blue_y;
    };
    const Case cases[] = {
        {90, 3, 4, 3, 2},   // the right end goes up
        {-90, 3, 2, 3, 4},  // and down the other way
        {180, 4, 3, 2, 3},
    };
    for (const Case& c : cases) {
        Picture out(7, 7, kBlack);
        Placement p = place(3, 1, 2, 3);
        p.angle = c.angle, p.cx = 1.5, p.cy = 0.5;
        s.draw(out.target(), p);
        EXPECT_EQ(out.at(c.red_x, c.red_y), kRed) << c.angle;
        EXPECT_EQ(out.at(3, 3), kGreen) << c.angle;
        EXPECT_EQ(out.at(c.blue_x, c.blue_y), kBlue) << c.angle;
    }
}

TEST(SpriteImage, RowsThatALaterDrawCoversAreLeftAlone) {
    const std::vector<std::uint32_t> img(16, kRed);
    SpriteImage s(img.data(), 4, 4, 4);
    for (const double angle : {0.0, 30.0}) {
        Picture out(6, 6, kBlack);
        const std::vector<int> hidden_until{0, 0, 5, 5, 0, 0};  // rows 2 and 3 belong to draw 5
        PixelTarget t = out.target();
        t.hidden_until = hidden_until.data();
        t.order = 3;
        Placement p = place(4, 4, 1, 1);
        p.angle = angle, p.cx = 2, p.cy = 2;
        s.draw(t, p);
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(out.at(x, 2), kBlack) << angle;
            EXPECT_EQ(out.at(x, 3), kBlack) << angle;
        }
        EXPECT_GT(channel(out.at(3, 1), 16), 200) << angle;
        EXPECT_GT(channel(out.at(3, 4), 16), 200) << angle;
    }
}

// Rows a picture covers with opaque pixels from one edge of the output to the other: only
// those, and only for an upright draw at full alpha, hide what was drawn under them.
TEST(SpriteImage, OnlyRowsOpaqueFromEdgeToEdgeHideWhatIsUnder) {
    // 12 wide, 6 high: row 3 has a clear pixel in the middle, row 0 is clear.
    std::vector<std::uint32_t> argb(72, kRed);
    for (int x = 0; x < 12; ++x) argb[static_cast<std::size_t>(x)] = 0;
    argb[3 * 12 + 6] = 0x80FF0000u;
    const SpriteImage img(argb.data(), 12, 6, 12);
    auto hidden = [&](const Placement& p, int out_w) {
        std::vector<int> rows;
        img.hidden_rows(p, out_w, 10, [&](int y) { rows.push_back(y); });
        return rows;
    };
    // Drawn over 10 output columns from x -1: every column inside the picture with room to filter.
    const Placement wide = place(12, 6, -1, 2);
    // Output row y shows picture rows y - 2 and y - 1: rows 1-2 and 4-5 are solid, 0 and 3 are not.
    EXPECT_EQ(hidden(wide, 10), (std::vector<int>{3, 6}));
    EXPECT_TRUE(hidden(wide, 11).empty());  // the output reaches past its last column
    Placement faint = wide;
    faint.a = 200;
    EXPECT_TRUE(hidden(faint, 10).empty());
    Placement turned = wide;
    turned.angle = 10;
    EXPECT_TRUE(hidden(turned, 10).empty());
}

// A draw kept filtered and blended again lands exactly as drawing it afresh does, over anything,
// with any tint: the renderer redraws a menu's still sprites that way every frame.
TEST(SpriteImage, AKeptDrawBlendsExactlyAsAFreshOne) {
    // 7 x 5 of soft edges and part alpha, premultiplied on the way in.
    std::vector<std::uint32_t> img;
    for (std::uint32_t i = 0; i < 35; ++i) img.push_back(((i * 37u) % 256u) << 24 | (i * 0x0A1B2Cu & 0xFFFFFFu));
    SpriteImage s(img.data(), 7, 5, 7);
    struct Case {
        double dx, dy, dw, dh, k;
        bool flip_x, flip_y;
        int sx, sw;
    };
    const Case cases[] = {
        {3, 2, 7, 5, 1, false, false, 0, 7},          // pixel for pixel
        {3.3, 2.7, 7, 5, 1.78, false, false, 0, 7},   // a menu's scale, off the pixel grid
        {-2.5, 1.25, 21, 9, 2.5, true, false, 0, 7},  // up, mirrored, over the left edge
        {10, -1.5, 3.5, 2.5, 0.75, false, true, 0, 7},
        {20, 12, 14, 10, 1.5, false, false, 0, 7},  // partly past the right and bottom edges
        {4.1, 3.9, 4, 5, 1.78, true, true, 2, 4},   // part of the image
    };
    for (const Case& c : cases) {
        Placement p;
        p.sx = c.sx, p.sw = c.sw, p.sh = 5;
        p.dx = c.dx, p.dy = c.dy, p.dw = c.dw, p.dh = c.dh;
        p.kx = p.ky = c.k;
        p.flip_x = c.flip_x, p.flip_y = c.flip_y;
        auto under = [] {
            Picture pic(40, 24);
            for (std::size_t i = 0; i < pic.px.size(); ++i)
                pic.px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x10305u);
            return pic;
        };
        Picture fresh = under(), keeping = under();
        s.draw(fresh.target(), p);
        FilteredDraw kept;
        s.draw(keeping.target(), p, &kept);
        EXPECT_EQ(keeping.px, fresh.px) << c.dx;
        EXPECT_FALSE(kept.rows.empty()) << c.dx;
        for (const auto& [r, a] : {std::pair{255u, 255u}, std::pair{40u, 128u}}) {
            Placement tinted = p;
            tinted.r = r, tinted.a = a;
            Picture again = under(), afresh = under();
            kept.draw(again.target(), tinted);
            s.draw(afresh.target(), tinted);
            EXPECT_EQ(again.px, afresh.px) << c.dx << " tint " << r;
        }
    }
}
