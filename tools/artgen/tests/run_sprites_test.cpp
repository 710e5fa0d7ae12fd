// The run's obstacles, pickups and enemies, checked the way the run places them: standing on
// the ground line, with fair boxes, and with their looks lined up where the game swaps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "built_art.hpp"

namespace artgen {
namespace {

using testing::built_image;
using testing::built_sprite;
using testing::PngImage;

constexpr int kGroundY = 767;
constexpr int kSpawnY = kGroundY - testing::kSpawnHeight;
// The cat standing: its box is 96 tall with the feet on the ground. A full jump lifts it 240.
constexpr int kCatHeight = 96;
constexpr int kJumpRise = 240;

const char* const kObstacles[] = {"seste",  "seste1", "seste2", "seste3",  "seste4",  "seste5",
                                  "seste6", "seste7", "seste8", "sspikes", "scacti1", "scacti2"};

int opaque_in_row(const SpriteRecord& s, int frame, int row) {
    const PngImage& png = built_image(s.file);
    int n = 0;
    for (int x = 0; x < s.fw; ++x) n += png.alpha(frame * s.fw + x, row) == 255 ? 1 : 0;
    return n;
}

int painted_in_row(const SpriteRecord& s, int frame, int row) {
    const PngImage& png = built_image(s.file);
    int n = 0;
    for (int x = 0; x < s.fw; ++x) n += png.alpha(frame * s.fw + x, row) > 0 ? 1 : 0;
    return n;
}

TEST(RunSprites, HaveTheGeometryTheRunPlacesThemBy) {
    const struct {
        const char* name;
        std::size_t frames;
        int fw, fh, ox, oy;
        std::optional<Box> box;  // empty: the box follows each frame's picture
    } cases[] = {
        {"seste", 9, 128, 128, 64, 96, {}},
        {"seste1", 1, 128, 128, 64, 96, {}},
        {"seste8", 1, 128, 128, 64, 96, {}},
        {"sspikes", 1, 96, 64, 48, 32, {}},
        {"scacti1", 9, 96, 128, 48, 96, {}},
        {"scacti2", 3, 96, 96, 48, 64, {}},
        {"s_pickups", 5, 48, 48, 24, 24, Box{8, 8, 40, 40}},
        {"senemy01_body", 1, 64, 96, 32, 48, Box{14, 20, 50, 90}},
        {"senemy02_body", 4, 64, 96, 32, 48, Box{14, 20, 50, 90}},
        {"senemy01_sand", 1, 96, 48, 48, 16, {}},
        {"s_flyctus", 1, 64, 256, 32, 112, Box{12, 172, 52, 240}},
        {"s_flyctus_fall", 1, 64, 256, 32, 112, Box{12, 172, 52, 240}},
        {"s_flyctus_stand", 1, 64, 256, 32, 112, Box{12, 172, 52, 240}},
        {"s_balloon", 1, 48, 80, 24, 40, {}},
        {"s_cheater", 4, 96, 128, 48, 64, Box{24, 36, 72, 92}},
        {"s_cheater_punch", 6, 96, 128, 48, 64, Box{24, 36, 72, 124}},
        {"s_cheater_laugh", 4, 96, 128, 48, 64, Box{24, 36, 72, 92}},
        {"s_cheater_rage", 2, 96, 128, 48, 64, Box{24, 36, 72, 92}},
        {"s_cheater_realize", 2, 96, 128, 48, 64, Box{24, 36, 72, 92}},
        {"s_ghost", 4, 96, 96, 48, 48, Box{24, 20, 72, 84}},
    };
    for (const auto& c : cases) {
        const SpriteRecord& s = built_sprite(c.name);
        EXPECT_EQ(s.number, -1) << c.name;
        EXPECT_NE(s.file, "-") << c.name;
        EXPECT_EQ(s.frames.size(), c.frames) << c.name;
        EXPECT_EQ(s.fw, c.fw) << c.name;
        EXPECT_EQ(s.fh, c.fh) << c.name;
        EXPECT_EQ(s.ox, c.ox) << c.name;
        EXPECT_EQ(s.oy, c.oy) << c.name;
        if (c.box) {
            for (const FrameRecord& f : s.frames) EXPECT_EQ(f.box, *c.box) << c.name;
        }
    }
}

TEST(Obstacles, StandOnTheGroundWithBoxesJustInsideThePicture) {
    std::vector<std::string> names(std::begin(kObstacles), std::end(kObstacles));
    names.push_back("senemy01_sand");
    for (const std::string& name : names) {
        const SpriteRecord& s = built_sprite(name);
        EXPECT_TRUE(testing::stands_on_ground(s)) << name << ": its origin must sit 32 px above its frame's bottom";
        for (int f = 0; f < static_cast<int>(s.frames.size()); ++f) {
            const FrameRecord& fr = s.frames[static_cast<std::size_t>(f)];
            EXPECT_EQ(fr.ink.bottom, s.fh) << name << " frame " << f << " floats above the ground";
            // Resting on a solid foot, not balanced on a speck.
            EXPECT_GE(opaque_in_row(s, f, s.fh - 1), 16) << name << " frame " << f;
            if (name == "senemy01_sand") continue;  // scenery for the mole, not something to dodge
            // A graze of the outline is forgiven, but the box still covers the body.
            for (const auto& [inset, side] :
                 {std::pair{fr.box.left - fr.ink.left, "left"}, std::pair{fr.box.top - fr.ink.top, "top"},
                  std::pair{fr.ink.right - fr.box.right, "right"},
                  std::pair{fr.ink.bottom - fr.box.bottom, "bottom"}}) {
                EXPECT_GE(inset, 2) << name << " frame " << f << " " << side;
                EXPECT_LE(inset, 4) << name << " frame " << f << " " << side;
            }
        }
    }
}

// Perceived brightness of a pixel, 0..255.
int luma(const PngImage& png, int x, int y) {
    return (299 * png.red(x, y) + 587 * png.green(x, y) + 114 * png.blue(x, y)) / 1000;
}

int darkest_opaque(const PngImage& png) {
    int dark = 255;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (png.alpha(x, y) == 255) dark = std::min(dark, luma(png, x, y));
    return dark;
}

TEST(Obstacles, NothingInTheNearSceneryPassesForOne) {
    const BackgroundRecord* near = nullptr;
    for (const BackgroundRecord& b : testing::built_manifest().backgrounds)
        if (b.number == 0 && b.density == 1) near = &b;
    ASSERT_NE(near, nullptr);
    const PngImage& scenery = built_image(near->file);
    // Its darkest line is far paler than the outline every obstacle wears.
    int outline = 255;
    for (const char* name : kObstacles)
        outline = std::min(outline, darkest_opaque(built_image(built_sprite(name).file)));
    EXPECT_GE(darkest_opaque(scenery), outline + 60);
    // Nothing of it reaches down to the ground line: the rows just above it are the plain
    // sand its plants grow behind, opaque across the whole tile and nearly flat in tone.
    constexpr int kGroundRow = 467, kClearance = 12;
    int lo = 255, hi = 0, holes = 0;
    for (int row = kGroundRow - kClearance; row < kGroundRow; ++row) {
        const int y = row - near->band_top;
        for (int x = 0; x < scenery.width(); ++x) {
            holes += scenery.alpha(x, y) == 255 ? 0 : 1;
            lo = std::min(lo, luma(scenery, x, y));
            hi = std::max(hi, luma(scenery, x, y));
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_LT(hi - lo, 32) << "something stands in the sand just above the ground line";
}

TEST(Obstacles, AreSizedToBeJumped) {
    // Low enough that the cat, landing in the gaps the patterns leave, can jump the next one in
    // time. Shapes 1 and 5 are narrow, since the patterns set them 150 px from their
    // neighbours and the cat must land between; the others are wide.
    constexpr int kLowest = 28, kTallest = 60;
    struct Widths {
        int narrowest, widest;
    };
    constexpr Widths kBlock{80, 96}, kNarrowBlock{56, 64}, kHazard{36, 60};
    auto widths = [&](std::string_view name, std::size_t frame) -> const Widths& {
        if (!name.starts_with("seste")) return kHazard;
        const std::size_t shape = name == "seste" ? frame : static_cast<std::size_t>(name.back() - '0');
        return shape == 1 || shape == 5 ? kNarrowBlock : kBlock;
    };
    for (const char* name : kObstacles) {
        const SpriteRecord& s = built_sprite(name);
        for (std::size_t f = 0; f < s.frames.size(); ++f) {
            const Box& b = s.frames[f].box;
            const Widths& kind = widths(name, f);
            EXPECT_GE(b.bottom - b.top, kLowest) << name << " frame " << f;
            EXPECT_LE(b.bottom - b.top, kTallest) << name << " frame " << f;
            EXPECT_GE(b.right - b.left, kind.narrowest) << name << " frame " << f;
            EXPECT_LE(b.right - b.left, kind.widest) << name << " frame " << f;
        }
    }
}

TEST(Obstacles, BlocksChainedCloseOverlapAndClearEachOther) {
    // The patterns chain these shapes 75 px apart; each pair must overlap by its half widths so
    // that the blocks remove each other rather than wall the cat in.
    const SpriteRecord& s = built_sprite("seste");
    auto width = [&](std::size_t shape) { return s.frames.at(shape).box.right - s.frames.at(shape).box.left; };
    const std::pair<std::size_t, std::size_t> chained[] = {{0, 1}, {1, 2}, {2, 3}, {3, 6}, {6, 6}, {6, 5}};
    for (const auto& [a, b] : chained) EXPECT_GT(width(a) + width(b), 150) << "shapes " << a << " and " << b;
}

TEST(Obstacles, CarvedStonesHaveThePlainShapesOutline) {
    // The game swaps a plain block for its carved one; the silhouette must not change at all.
    const SpriteRecord& plain = built_sprite("seste");
    const PngImage& plain_png = built_image(plain.file);
    for (int k = 1; k <= 8; ++k) {
        const SpriteRecord& carved = built_sprite("seste" + std::to_string(k));
        const PngImage& carved_png = built_image(carved.file);
        EXPECT_EQ(carved.frames.at(0).ink, plain.frames.at(static_cast<std::size_t>(k)).ink) << "shape " << k;
        int differing = 0;
        for (int y = 0; y < plain.fh; ++y)
            for (int x = 0; x < plain.fw; ++x)
                differing += carved_png.alpha(x, y) != plain_png.alpha(k * plain.fw + x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "shape " << k << " outline";
        EXPECT_FALSE(testing::same_picture(carved, 0, plain, k)) << "shape " << k << " is not carved";
    }
}

TEST(Obstacles, CactiGrowFromFrameToFrame) {
    const struct {
        const char* name;
        bool wider;  // each frame wider as well as taller
        int first_height_max, last_height_min;
    } cases[] = {{"scacti1", false, 30, 54}, {"scacti2", true, 34, 50}};
    for (const auto& c : cases) {
        const SpriteRecord& s = built_sprite(c.name);
        for (std::size_t f = 1; f < s.frames.size(); ++f) {
            const Box &a = s.frames[f - 1].ink, &b = s.frames[f].ink;
            EXPECT_GT(b.bottom - b.top, a.bottom - a.top) << c.name << " frame " << f;
            if (c.wider) {
                EXPECT_GT(b.right - b.left, a.right - a.left) << c.name << " frame " << f;
            }
        }
        const Box& first = s.frames.front().box;
        const Box& last = s.frames.back().box;
        EXPECT_LE(first.bottom - first.top, c.first_height_max) << c.name;
        EXPECT_GE(last.bottom - last.top, c.last_height_min) << c.name;
    }
}

TEST(ScoreGate, ReachesFromTheGroundOverAnyJump) {
    const SpriteRecord& gate = built_sprite("s_pointwall");
    EXPECT_EQ(gate.file, "-");
    ASSERT_EQ(gate.frames.size(), 1u);
    const Box& box = gate.frames[0].box;
    EXPECT_EQ(box, (Box{0, 0, 16, 700}));
    EXPECT_EQ(kSpawnY - gate.oy + box.bottom, kGroundY);
    EXPECT_LT(kSpawnY - gate.oy + box.top, kGroundY - kCatHeight - kJumpRise);
}

TEST(Pickups, GlowAndTheTwoOwlFramesMatch) {
    const SpriteRecord& p = built_sprite("s_pickups");
    ASSERT_EQ(p.frames.size(), 5u);
    EXPECT_TRUE(testing::same_picture(p, 2, p, 4)) << "both owl frames show the one owl token";
    const PngImage& png = built_image(p.file);
    for (int f = 0; f < 5; ++f) {
        // A halo of see-through pixels around the token, on all four sides of it.
        int soft = 0;
        for (int y = 0; y < p.fh; ++y)
            for (int x = 0; x < p.fw; ++x) {
                const int a = png.alpha(f * p.fw + x, y);
                soft += a > 0 && a < 160 ? 1 : 0;
            }
        EXPECT_GE(soft, 150) << "frame " << f;
        const Box& ink = p.frames[static_cast<std::size_t>(f)].ink;
        EXPECT_LE(ink.left, 4) << "frame " << f;
        EXPECT_LE(ink.top, 4) << "frame " << f;
        EXPECT_GE(ink.right, 44) << "frame " << f;
        EXPECT_GE(ink.bottom, 44) << "frame " << f;
    }
}

TEST(NoseGuy, SitsInItsMoundWithOnlyItsHeadShowing) {
    // At rest the body and its mound share the spawn point and the mound is drawn on top.
    const SpriteRecord& body = built_sprite("senemy01_body");
    const SpriteRecord& mound = built_sprite("senemy01_sand");
    const PngImage& body_png = built_image(body.file);
    const PngImage& mound_png = built_image(mound.file);
    const int body_top = kSpawnY - body.oy, body_left = -body.ox;
    const int mound_top = kSpawnY - mound.oy, mound_left = -mound.ox;
    int painted = 0, showing = 0;
    for (int y = 0; y < body.fh; ++y)
        for (int x = 0; x < body.fw; ++x) {
            if (body_png.alpha(x, y) == 0) continue;
            const int room_y = body_top + y;
            // The ground is drawn under the world, so anything below its line would show on it.
            EXPECT_LT(room_y, kGroundY) << "body pixel " << x << "," << y << " hangs below the ground line";
            ++painted;
            const int mx = body_left + x - mound_left, my = room_y - mound_top;
            const bool covered = mx >= 0 && mx < mound.fw && my >= 0 && my < mound.fh && mound_png.alpha(mx, my) == 255;
            showing += covered ? 0 : 1;
        }
    EXPECT_GT(showing, 150) << "the head should poke out";
    EXPECT_LT(showing * 2, painted) << "most of the body should be in the mound";
    // The flying variant is the same mole: it keeps the body's foot line.
    for (const FrameRecord& f : built_sprite("senemy02_body").frames)
        EXPECT_EQ(f.ink.bottom, body.frames[0].ink.bottom);
}

TEST(BalloonCactus, TheCactusKeepsItsPlaceInEveryLook) {
    const struct {
        const char* name;
        bool balloon;
    } cases[] = {{"s_flyctus", true}, {"s_flyctus_fall", false}, {"s_flyctus_stand", false}};
    for (const auto& c : cases) {
        const SpriteRecord& s = built_sprite(c.name);
        const Box& ink = s.frames.at(0).ink;
        // The cactus's round foot ends on the box's bottom row: standing, it is on the ground.
        EXPECT_EQ(ink.bottom, s.frames[0].box.bottom) << c.name;
        EXPECT_GE(opaque_in_row(s, 0, ink.bottom - 2), 6) << c.name;
        if (c.balloon) {
            EXPECT_LT(ink.top, 20) << c.name << " should hang from its balloon";
        } else {
            EXPECT_GE(ink.top, 60) << c.name << " has lost its balloon";
        }
    }
    const Box& balloon = built_sprite("s_balloon").frames.at(0).ink;
    EXPECT_GT((balloon.bottom - balloon.top) * 10, (balloon.right - balloon.left) * 16) << "a balloon on its string";
}

TEST(BalloonCactus, HangsOnALongUnbrokenString) {
    // Between the balloon's knot and the bow on the cactus's head there is only the string: the
    // cactus hangs low enough to drop ahead of the cat, and nothing else shares those rows.
    const SpriteRecord& s = built_sprite("s_flyctus");
    const int bow_top = s.frames.at(0).box.top - 12;
    for (int y = 60; y < bow_top; ++y) {
        const int n = painted_in_row(s, 0, y);
        EXPECT_GE(n, 1) << "the string breaks on row " << y;
        EXPECT_LE(n, 4) << "more than the string on row " << y;
    }
}

TEST(Cheater, OnlyThePunchReachesTheCatBelow) {
    // Hovering in any mood, nothing hangs into the standing cat's box; the punch reaches into it.
    constexpr int kHoverY = 635;
    const int cat_top = kGroundY - kCatHeight;
    for (const char* name : {"s_cheater", "s_cheater_laugh", "s_cheater_rage", "s_cheater_realize"}) {
        const SpriteRecord& s = built_sprite(name);
        for (std::size_t f = 0; f < s.frames.size(); ++f)
            EXPECT_LE(kHoverY - s.oy + s.frames[f].ink.bottom, cat_top) << name << " frame " << f;
    }
    const SpriteRecord& punch = built_sprite("s_cheater_punch");
    std::size_t deepest = 0;
    for (std::size_t f = 0; f < punch.frames.size(); ++f)
        if (punch.frames[f].ink.bottom > punch.frames[deepest].ink.bottom) deepest = f;
    const int reach = punch.frames[deepest].ink.bottom;
    EXPECT_GT(kHoverY - punch.oy + reach, cat_top + 16) << "the glove must land on the cat";
    EXPECT_LE(reach, punch.frames[deepest].box.bottom + 1) << "the glove stays inside its box";
    // It swings down and comes back up.
    EXPECT_GT(deepest, 0u);
    EXPECT_LT(deepest, punch.frames.size() - 1);
    EXPECT_LT(punch.frames.front().ink.bottom, reach - 15);
    EXPECT_LT(punch.frames.back().ink.bottom, reach - 15);
}

TEST(Ghost, IsOpaqueSoTheGameCanFadeIt) {
    const SpriteRecord& s = built_sprite("s_ghost");
    const PngImage& png = built_image(s.file);
    for (int f = 0; f < static_cast<int>(s.frames.size()); ++f) {
        int painted = 0, solid = 0;
        for (int y = 0; y < s.fh; ++y)
            for (int x = 0; x < s.fw; ++x) {
                const int a = png.alpha(f * s.fw + x, y);
                painted += a > 0 ? 1 : 0;
                solid += a == 255 ? 1 : 0;
            }
        EXPECT_GT(solid * 10, painted * 9) << "frame " << f;
    }
}

}  // namespace
}  // namespace artgen
