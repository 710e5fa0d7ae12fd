// The screens' buttons, boards, badges and coin, checked the way the screens use them:
// labels laid over buttons, numbers written on boards, badges told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "built_art.hpp"

namespace artgen {
namespace {

using testing::built_sprite;
using testing::FramePixels;
using testing::Pixel;

// A frame's pixels addressed in image pixels.
struct Frame {
    FramePixels px;
    Frame(const SpriteRecord& s, int frame) : px(s, frame) {}
    Pixel at(int x, int y) const { return px.at(x, y); }
};

TEST(ScreenSprites, HaveTheGeometryTheScreensPlaceThemBy) {
    // All but the results board are drawn twice as finely as they are placed (the board's wood
    // grain reads as well plain, and it is the biggest picture on the screen); buttons are
    // touched anywhere in them.
    const struct {
        const char* name;
        std::size_t frames;
        int fw, fh, ox, oy;
        bool whole_frame_box;
        int density = 2;
    } cases[] = {
        {"s_button_new", 2, 180, 56, 90, 28, true},
        {"s_button_texts", 11, 180, 56, 90, 28, true},
        {"s_options", 1, 64, 64, 32, 32, true},
        {"s_twitter", 1, 64, 64, 32, 32, true},
        {"s_exitbtn", 1, 64, 64, 32, 32, true},
        {"s_music_onoff", 2, 96, 96, 48, 48, true},
        {"s_sound_onoff", 2, 96, 96, 48, 48, true},
        {"s_world_onoff", 2, 96, 96, 48, 48, true},
        {"s_sell_btn", 2, 140, 52, 70, 26, true},
        {"s_sell_font", 1, 140, 52, 70, 26, true},
        {"gameover_screen", 1, 1240, 300, 620, 150, false, 1},
        {"s_gui_coin", 6, 32, 32, 0, 0, false},
        {"s_ranks", 33, 40, 40, 20, 20, false},
        {"s_hatmenu_background_01", 1, 150, 170, 75, 85, false},
        {"s_logo", 1, 440, 120, 220, 60, false},
        {"s_hat_icons", 58, 48, 48, 24, 24, false},
        {"s_case_icons", 4, 48, 48, 24, 24, false},
        {"itemslot", 2, 60, 60, 30, 30, true},
        {"s_shopkeeper_idle", 1, 160, 220, 80, 114, false},
        {"s_hatmenu_background_names", 1, 220, 36, 110, 18, false},
        {"s_hatmenu_background_info", 1, 350, 84, 10, 42, false},
    };
    for (const auto& c : cases) {
        const SpriteRecord& s = built_sprite(c.name);
        EXPECT_EQ(s.density, c.density) << c.name;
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
            differing += testing::looks_different(p, q) ? 1 : 0;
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
            if (f.at(x, y).a >= min_alpha)
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1), std::max(b.bottom, y + 1)};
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
    } cases[] = {{"s_music_onoff", 0, 1}, {"s_sound_onoff", 0, 1}, {"s_world_onoff", 0, 1}, {"s_sell_btn", 1, 0}};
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

// The results board as the game lays it over a view: centred at 43% of its height, scaled 0.8
// on phones (404 view px high, up to 2.4 times as wide) and 1 on tablets (540 high, up to 960
// wide). The numbers' tops are at 28% of the height and the bars end at 65%, all in view px.
struct ResultsLayout {
    const char* name;
    double scale, view_h, widest_view;
    // The band's row, in sprite pixels, at a fraction of the view's height.
    double row(const SpriteRecord& s, double view_fraction) const {
        return (view_h * view_fraction - (view_h * 0.43 - s.oy * scale)) / scale;
    }
};
constexpr ResultsLayout kResultsLayouts[] = {{"phone", 0.8, 404, 404 * 2.4}, {"tablet", 1, 540, 960}};
// A caption in the small font the game may set above each number.
constexpr double kCaptionLine = 16;

TEST(ResultsBoard, RunsOffBothSidesOfEveryViewWithNoEnds) {
    const SpriteRecord& s = built_sprite("gameover_screen");
    for (const ResultsLayout& l : kResultsLayouts)
        EXPECT_GT(s.fw * l.scale, l.widest_view + 8) << l.name << ": an end of the board shows";
    // Every column is the same band, covered as far down as the middle column is: no gaps, no
    // rounded or tapering ends.
    const Frame f(s, 0);
    const int middle = f.px.width / 2;
    int solid = 0;
    for (int y = 0; y < f.px.height; ++y) solid += f.at(middle, y).a == 255 ? 1 : 0;
    EXPECT_GE(solid, 280 * s.density) << "the band is not solid from its top edge to its bottom";
    int odd_columns = 0;
    for (int x = 0; x < f.px.width; ++x) {
        bool same = true;
        for (int y = 0; y < f.px.height && same; ++y) same = f.at(x, y).a == f.at(middle, y).a;
        odd_columns += same ? 0 : 1;
    }
    EXPECT_EQ(odd_columns, 0) << "columns whose coverage differs from the middle's";
}

TEST(ResultsBoard, EndsCarryOnIntoEachOther) {
    // Shown whole, or drawn twice side by side, the last column must lead on into the first the
    // way any column leads on into its neighbour: even a faint grain streak that stops dead at
    // one end and not at the other shows as a seam.
    const SpriteRecord& s = built_sprite("gameover_screen");
    const Frame f(s, 0);
    const int last = f.px.width - 1;
    int worst = 0, streaks_cut = 0;
    for (int y = 0; y < f.px.height; ++y) {
        if (f.at(0, y).a == 0) continue;
        const int step = std::abs(f.at(0, y).luma() - f.at(last, y).luma());
        worst = std::max(worst, step);
        streaks_cut += step > 4 ? 1 : 0;
    }
    EXPECT_LT(worst, 24) << "a seam between the ends";
    EXPECT_LE(streaks_cut, 4) << "rows where the two ends do not match";
}

TEST(ResultsBoard, IsPlainAndDarkWhereverTheGameWrites) {
    // From a caption line above the numbers down to the bars' bottom, across the whole width:
    // nothing but dark wood, so white text and the bars read wherever the view's width puts them.
    const SpriteRecord& s = built_sprite("gameover_screen");
    const Frame f(s, 0);
    const int d = s.density;
    for (const ResultsLayout& l : kResultsLayouts) {
        const int top = static_cast<int>(l.row(s, 0.28) - kCaptionLine / l.scale);
        const int bottom = static_cast<int>(std::ceil(l.row(s, 0.65)));
        ASSERT_GT(top, 0) << l.name;
        ASSERT_LT(bottom, s.fh) << l.name;
        const auto [lo, hi] = luma_range(f, 0, top * d, f.px.width, bottom * d);
        EXPECT_LT(hi - lo, 24) << l.name << ": something stands where the text, coin, badge and bars go";
        EXPECT_LT(hi, 110) << l.name << ": white text would not read on it";
    }
}

TEST(ResultsBoard, HasANailedTrimAlongItsTopAndBottomEdges) {
    const SpriteRecord& s = built_sprite("gameover_screen");
    const Frame f(s, 0);
    const int d = s.density, middle = f.px.width / 2;
    int first = 0, last = f.px.height - 1;
    while (first < last && f.at(middle, first).a < 255) ++first;
    while (last > first && f.at(middle, last).a < 255) --last;
    // The rows the game writes on, on every layout; the trim lies between them and each edge.
    int plain_top = s.fh, plain_bottom = 0;
    for (const ResultsLayout& l : kResultsLayouts) {
        plain_top = std::min(plain_top, static_cast<int>(l.row(s, 0.28) - kCaptionLine / l.scale));
        plain_bottom = std::max(plain_bottom, static_cast<int>(std::ceil(l.row(s, 0.65))));
    }
    const int panel = luma_range(f, 0, plain_top * d, f.px.width, plain_bottom * d).second;
    const struct {
        const char* name;
        int from, to;  // image rows, from the band's edge inwards
        int step;
    } edges[] = {{"top", first, plain_top * d, 1}, {"bottom", last, plain_bottom * d, -1}};
    for (const auto& e : edges) {
        // An outline all along the very edge, then trim plainly lighter than the panel, broken
        // only where its planks butt.
        int outlined = 0, trimmed = 0;
        for (int x = 0; x < f.px.width; ++x) {
            outlined += f.at(x, e.from).luma() < 70 ? 1 : 0;
            int trim = 0;
            for (int y = e.from; y != e.to; y += e.step) trim = std::max(trim, f.at(x, y).luma());
            trimmed += trim > panel + 40 ? 1 : 0;
        }
        EXPECT_EQ(outlined, f.px.width) << e.name << " edge is not outlined all along";
        EXPECT_GT(trimmed, f.px.width * 0.95) << e.name << " edge has no trim";
        // Nail heads, the palest thing on the board, all along the trim at an even pitch: cut
        // off anywhere, a stretch of the band still has its nails.
        std::vector<int> nailed;
        for (int x = 0; x < f.px.width; ++x) {
            bool nail = false;
            for (int y = e.from; y != e.to && !nail; y += e.step) nail = f.at(x, y).luma() > 200;
            if (nail) nailed.push_back(x);
        }
        ASSERT_FALSE(nailed.empty()) << e.name << " trim has no nails";
        int widest_gap = std::max(nailed.front(), f.px.width - 1 - nailed.back());
        for (std::size_t i = 1; i < nailed.size(); ++i) widest_gap = std::max(widest_gap, nailed[i] - nailed[i - 1]);
        EXPECT_LT(widest_gap, 70 * d) << e.name << " trim has a long stretch without nails";
    }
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
