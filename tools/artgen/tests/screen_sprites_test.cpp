// The screens' buttons, boards, badges and coin, checked the way the screens use them:
// labels laid over buttons, numbers written on boards, badges told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "built_art.hpp"

namespace artgen {
namespace {

using testing::built_sprite;
using testing::FramePixels;

// Colour and coverage of one pixel, straight (not premultiplied).
struct Pixel {
    int a, r, g, b;
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
    int chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// A frame's pixels addressed in image pixels.
struct Frame {
    FramePixels px;
    Frame(const SpriteRecord& s, int frame) : px(s, frame) {}
    Pixel at(int x, int y) const {
        const int sx = px.left + x;
        return {px.png.alpha(sx, y), px.png.red(sx, y), px.png.green(sx, y), px.png.blue(sx, y)};
    }
};

TEST(ScreenSprites, HaveTheGeometryTheScreensPlaceThemBy) {
    // All are drawn twice as finely as they are placed; buttons are touched anywhere in them.
    const struct {
        const char* name;
        std::size_t frames;
        int fw, fh, ox, oy;
        bool whole_frame_box;
    } cases[] = {
        {"s_button_new", 2, 180, 56, 90, 28, true},    {"s_button_texts", 10, 180, 56, 90, 28, true},
        {"s_options", 1, 64, 64, 32, 32, true},        {"s_twitter", 1, 64, 64, 32, 32, true},
        {"s_exitbtn", 1, 64, 64, 32, 32, true},        {"s_music_onoff", 2, 96, 96, 48, 48, true},
        {"s_sound_onoff", 2, 96, 96, 48, 48, true},    {"s_sell_btn", 2, 140, 52, 70, 26, true},
        {"s_sell_font", 1, 140, 52, 70, 26, true},     {"gameover_screen", 1, 800, 300, 400, 150, false},
        {"s_gui_coin", 6, 32, 32, 0, 0, false},        {"s_ranks", 33, 40, 40, 20, 20, false},
        {"s_hatmenu_background_01", 1, 150, 170, 75, 85, false}, {"s_logo", 1, 440, 120, 220, 60, false},
    };
    for (const auto& c : cases) {
        const SpriteRecord& s = built_sprite(c.name);
        EXPECT_EQ(s.density, 2) << c.name;
        EXPECT_EQ(s.frames.size(), c.frames) << c.name;
        EXPECT_EQ(s.fw, c.fw) << c.name;
        EXPECT_EQ(s.fh, c.fh) << c.name;
        EXPECT_EQ(s.ox, c.ox) << c.name;
        EXPECT_EQ(s.oy, c.oy) << c.name;
        if (c.whole_frame_box) {
            for (const FrameRecord& f : s.frames) EXPECT_EQ(f.box, (Box{0, 0, c.fw, c.fh})) << c.name;
        }
    }
}

// Share of the pixels inked in either frame that a player would see change between them.
double share_differing(const SpriteRecord& s, int fa, int fb) {
    const Frame a(s, fa), b(s, fb);
    int inked = 0, differing = 0;
    for (int y = 0; y < a.px.height; ++y)
        for (int x = 0; x < a.px.width; ++x) {
            const Pixel p = a.at(x, y), q = b.at(x, y);
            if (p.a == 0 && q.a == 0) continue;
            ++inked;
            const bool both = p.a > 128 && q.a > 128;
            const int colour = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            differing += std::abs(p.a - q.a) > 96 || (both && colour > 96) ? 1 : 0;
        }
    return inked == 0 ? 0 : static_cast<double>(differing) / inked;
}

TEST(RankBadges, EachRankIsPlainlyDistinctFromItsNeighbours) {
    // One more chevron or a new tier must change a good part of the badge, not a few pixels.
    const SpriteRecord& s = built_sprite("s_ranks");
    for (int r = 0; r + 1 < static_cast<int>(s.frames.size()); ++r)
        EXPECT_GT(share_differing(s, r, r + 1), 0.12) << "ranks " << r << " and " << r + 1;
}

TEST(RankBadges, TiersChangeShapeAndTheTopRankIsTheTallest) {
    // The first rank of each tier has its own silhouette, so the tier reads before the marks.
    const SpriteRecord& s = built_sprite("s_ranks");
    for (int tier = 1; tier < 8; ++tier) {
        const int first = 1 + 4 * tier;
        const Frame a(s, first - 4), b(s, first);
        int differing = 0, inked = 0;
        for (int y = 0; y < a.px.height; ++y)
            for (int x = 0; x < a.px.width; ++x) {
                const bool pa = a.at(x, y).a > 128, pb = b.at(x, y).a > 128;
                inked += pa || pb ? 1 : 0;
                differing += pa != pb ? 1 : 0;
            }
        EXPECT_GT(static_cast<double>(differing) / inked, 0.07) << "tier " << tier << " keeps the last one's outline";
    }
    // The crown makes the top badge stand higher than any other.
    for (int r = 0; r < 32; ++r) EXPECT_LT(s.frames[32].ink.top, s.frames[static_cast<std::size_t>(r)].ink.top) << r;
}

TEST(GuiCoin, SixDifferentStepsOfATurnOnTheSpot) {
    const SpriteRecord& s = built_sprite("s_gui_coin");
    for (int a = 0; a < 6; ++a) {
        // Each step of the turn moves a good part of the picture; frames half a turn apart
        // show the same outline, so only the two faces (a paw, a deeper gold star) tell them apart.
        EXPECT_GT(share_differing(s, a, (a + 1) % 6), 0.15) << "frames " << a << " and " << (a + 1) % 6;
        EXPECT_GT(share_differing(s, a, (a + 3) % 6), 0.04) << "frames " << a << " and " << (a + 3) % 6;
        // It turns about its middle: the picture never drifts sideways.
        const Box& ink = s.frames[static_cast<std::size_t>(a)].ink;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, s.fw / 2.0, 1.0) << "frame " << a;
        // Full height in every frame, from just below the text's top.
        EXPECT_LE(ink.top, 3) << "frame " << a;
        EXPECT_GE(ink.bottom, s.fh - 3) << "frame " << a;
    }
    // Face on, it is round and fills the frame.
    EXPECT_GE(s.frames[0].ink.right - s.frames[0].ink.left, 26);
}

// The box of a frame's pixels, in image pixels; empty for a blank frame.
Box opaque_box(const Frame& f, int min_alpha) {
    Box b{f.px.width, f.px.height, 0, 0};
    for (int y = 0; y < f.px.height; ++y)
        for (int x = 0; x < f.px.width; ++x)
            if (f.at(x, y).a >= min_alpha) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                                                std::max(b.bottom, y + 1)};
    return b.empty() ? Box{} : b;
}

// The face of a button frame, in image pixels: from its origin out to the outline on each side.
Box face_of(const SpriteRecord& s, int frame) {
    const Frame f(s, frame);
    const int d = s.density, x0 = s.ox * d, y0 = s.oy * d;
    const auto outline = [&](int x, int y) { return f.at(x, y).a == 255 && f.at(x, y).luma() < 80; };
    const auto edge = [&](int dx, int dy) {
        int x = x0, y = y0;
        while (x > 0 && y > 0 && x < f.px.width - 1 && y < f.px.height - 1 && !outline(x, y)) x += dx, y += dy;
        return dx != 0 ? x : y;
    };
    return {edge(-1, 0) + 1, edge(0, -1) + 1, edge(1, 0), edge(0, 1)};
}

TEST(ButtonLabels, SitInTheMiddleOfTheFaceWhetherUpOrPressed) {
    const struct {
        const char* body;
        const char* labels;
        int blank;  // a label frame left empty on purpose, or -1
    } cases[] = {{"s_button_new", "s_button_texts", 3}, {"s_sell_btn", "s_sell_font", -1}};
    for (const auto& c : cases) {
        const SpriteRecord& body = built_sprite(c.body);
        const SpriteRecord& labels = built_sprite(c.labels);
        ASSERT_EQ(body.density, labels.density);
        ASSERT_EQ(std::make_pair(body.ox, body.oy), std::make_pair(labels.ox, labels.oy));
        const Box face = face_of(body, 0);
        if (std::string(c.body) == "s_button_new") {
            // Pressed, the face stays where the label is (to the image pixel its outline's edge
            // may blend into); the up frame stands on a side below it.
            const Box pressed = face_of(body, 1);
            for (const int shift : {pressed.left - face.left, pressed.top - face.top, pressed.right - face.right,
                                    pressed.bottom - face.bottom})
                EXPECT_LE(std::abs(shift), 1) << "the pressed face moved";
            EXPECT_GT(opaque_box(Frame(body, 0), 255).bottom, opaque_box(Frame(body, 1), 255).bottom + 8);
        }
        const int d = body.density;
        ASSERT_GT(face.right - face.left, 100 * d) << c.body;
        ASSERT_GT(face.bottom - face.top, 30 * d) << c.body;
        for (int f = 0; f < static_cast<int>(labels.frames.size()); ++f) {
            const Box ink = opaque_box(Frame(labels, f), 1);
            if (f == c.blank) {
                EXPECT_TRUE(ink.empty()) << c.labels << " frame " << f << " is meant to be blank";
                continue;
            }
            ASSERT_FALSE(ink.empty()) << c.labels << " frame " << f;
            // Clear of the rounded ends and of the top and bottom edges.
            EXPECT_TRUE(ink.left >= face.left + 8 * d && ink.right <= face.right - 8 * d &&
                        ink.top >= face.top + 3 * d && ink.bottom <= face.bottom - 3 * d)
                << c.labels << " frame " << f << " leaves the face";
            // The drop shadow under the letters weighs the ink a pixel low.
            EXPECT_NEAR((ink.left + ink.right) / 2.0, (face.left + face.right) / 2.0, 1.5 * d)
                << c.labels << " frame " << f;
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (face.top + face.bottom) / 2.0, 2.0 * d)
                << c.labels << " frame " << f;
        }
    }
}

// Mean chroma of a frame's solid pixels: how colourful it looks.
double mean_chroma(const SpriteRecord& s, int frame) {
    const Frame f(s, frame);
    double sum = 0;
    int n = 0;
    for (int y = 0; y < f.px.height; ++y)
        for (int x = 0; x < f.px.width; ++x)
            if (const Pixel p = f.at(x, y); p.a == 255) {
                sum += p.chroma();
                ++n;
            }
    return n == 0 ? 0 : sum / n;
}

TEST(Switches, WhatIsOffLooksGreyedNextToWhatIsOn) {
    const struct {
        const char* name;
        int off, on;
    } cases[] = {{"s_music_onoff", 0, 1}, {"s_sound_onoff", 0, 1}, {"s_sell_btn", 1, 0}};
    for (const auto& c : cases)
        EXPECT_LT(mean_chroma(built_sprite(c.name), c.off), mean_chroma(built_sprite(c.name), c.on) / 2) << c.name;
}

// Lightest and darkest luma over a rectangle of image pixels, of solid pixels only.
std::pair<int, int> luma_range(const Frame& f, int x0, int y0, int x1, int y1) {
    int lo = 255, hi = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const Pixel p = f.at(x, y); p.a == 255) {
                lo = std::min(lo, p.luma());
                hi = std::max(hi, p.luma());
            }
    return {lo, hi};
}

TEST(ResultsBoard, IsPlainWhereTheGameWritesAndCaptionedAboveIt) {
    // On a phone the board is drawn at 0.8 with its middle at 43% of a 404 px tall view, and the
    // numbers go at 28%: board row 74. Below that to the bars' end the panel must be plain.
    const SpriteRecord& s = built_sprite("gameover_screen");
    const Frame f(s, 0);
    const int d = s.density;
    const double scale = 0.8, view_h = 404, top = view_h * 0.43 - s.oy * scale;
    const int number_row = static_cast<int>((view_h * 0.28 - top) / scale);
    const int bars_end = static_cast<int>(std::ceil((view_h * 0.65 - top) / scale));
    ASSERT_GT(number_row, 60);
    ASSERT_LT(bars_end, 270);
    // The numbers are 30 px tall: from half that above the row, nothing but plain wood.
    const int plain_from = number_row - 15;
    const auto [lo, hi] = luma_range(f, 40 * d, plain_from * d, 760 * d, bars_end * d);
    EXPECT_LT(hi - lo, 24) << "something stands on the panel where the numbers, coin, badge and bars go";
    EXPECT_LT(hi, 110) << "white text would not read on it";
    // The two captions: pale letters in the top strip of the left and right thirds, and none
    // in the middle third where the badge goes.
    const int strip_top = 30 * d, strip_bottom = plain_from * d;
    const auto [left_lo, left_hi] = luma_range(f, 40 * d, strip_top, 266 * d, strip_bottom);
    const auto [mid_lo, mid_hi] = luma_range(f, 300 * d, strip_top, 500 * d, strip_bottom);
    const auto [right_lo, right_hi] = luma_range(f, 533 * d, strip_top, 760 * d, strip_bottom);
    EXPECT_GT(left_hi, hi + 60) << "no SCORE caption";
    EXPECT_GT(right_hi, hi + 60) << "no BEST caption";
    EXPECT_LT(mid_hi, hi + 20) << "text between the captions";
}

TEST(HubPanel, PaleBoardForBlackTextOverADarkBandForWhite) {
    // "RANK:" (about 100 px wide) over the 80 px badge on the pale board, "LEVEL 32" (about
    // 75 px) on the band from row 128 down.
    const SpriteRecord& s = built_sprite("s_hatmenu_background_01");
    const Frame f(s, 0);
    const int d = s.density, middle = s.ox;
    const auto [board_lo, board_hi] = luma_range(f, (middle - 50) * d, 8 * d, (middle + 50) * d, 120 * d);
    const auto [band_lo, band_hi] = luma_range(f, (middle - 38) * d, 136 * d, (middle + 38) * d, 160 * d);
    EXPECT_GT(board_lo, 180) << "black RANK: would not read";
    EXPECT_LT(band_hi, 130) << "the white level line would not read";
}

TEST(HubPanel, LeavesRoomForTheCatsWhiskers) {
    // The hub stands the cat at a quarter of the view's width, twice its size, and centres the
    // panel at half; on the narrowest views the whiskers must stop short of the panel's edge.
    const SpriteRecord& cat = built_sprite("s_player_walk");
    const SpriteRecord& panel = built_sprite("s_hatmenu_background_01");
    const double whiskers = opaque_box(Frame(cat, 0), 1).right / static_cast<double>(cat.density) - cat.ox;
    const double edge = panel.ox - opaque_box(Frame(panel, 0), 1).left / static_cast<double>(panel.density);
    for (const double view_w : {673.0, 720.0})
        EXPECT_LT(view_w * 0.25 + 2 * whiskers, view_w * 0.5 - edge) << "a view " << view_w << " wide";
}

}  // namespace
}  // namespace artgen
