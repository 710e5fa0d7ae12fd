// Checks the art the build produced (the `art` target's output) against what the engine
// relies on: sizes, boxes, the cat standing on the ground, ears on the head, fonts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "built_art.hpp"
#include "generator.hpp"

namespace artgen {
namespace {

using testing::PngImage;

// Root of the build's output, which the last test compares a fresh run against byte by byte.
const std::filesystem::path kAssets = ARTGEN_ASSETS;

const Manifest& manifest() { return testing::built_manifest(); }
const SpriteRecord& sprite(const std::string& name) { return testing::built_sprite(name); }
const PngImage& image(const std::string& file) { return testing::built_image(file); }
using testing::inked_pixels;
using testing::measured_ink;
using testing::same_picture;

// Finds the plain tile of a number. Denser versions share the number, so the density has to be
// checked too. Callers rely on density 1: one image row is then one tile row, and band_top can be
// added to or taken from image rows directly. An unknown number throws, which fails the calling
// test.
const BackgroundRecord& background(int number) {
    for (const BackgroundRecord& b : manifest().backgrounds)
        if (b.number == number && b.density == 1) return b;
    throw std::runtime_error("no background " + std::to_string(number));
}

TEST(GeneratedArt, EveryImageHasTheSizeTheManifestGives) {
    for (const SpriteRecord& s : manifest().sprites) {
        if (s.file == "-") continue;
        const PngImage& png = image(s.file);
        // Frames lie side by side in one strip, so six frames of 128 px at density 2 make an image
        // 1536 px wide.
        EXPECT_EQ(png.width(), s.fw * s.density * static_cast<int>(s.frames.size())) << s.name;
        EXPECT_EQ(png.height(), s.fh * s.density) << s.name;
    }
    for (const BackgroundRecord& b : manifest().backgrounds) {
        const PngImage& png = image(b.file);
        EXPECT_EQ(png.width(), b.tile_w * b.density) << b.file;
        // A remainder here would make the division in the next check round down and hide a band
        // that runs past its tile. The image may cover just a band of the tile, which is why its
        // height is bounded and not compared for equality.
        EXPECT_EQ(png.height() % b.density, 0) << b.file;
        EXPECT_LE(b.band_top + png.height() / b.density, b.tile_h) << b.file;
    }
}

// Measures the ink again from the PNG itself, so a manifest that has drifted from its pictures is
// caught. The other tests can then use the manifest's ink boxes in place of pixels.
TEST(GeneratedArt, InkBoxesMatchThePixels) {
    for (const SpriteRecord& s : manifest().sprites) {
        for (std::size_t i = 0; i < s.frames.size(); ++i) {
            const FrameRecord& f = s.frames[i];
            if (s.file == "-") {
                EXPECT_EQ(f.ink, f.box) << s.name << " is a mask: ink equals its box";
            } else {
                EXPECT_EQ(f.ink, measured_ink(s, static_cast<int>(i))) << s.name << " frame " << i;
            }
        }
    }
}

// Frames the game never shows, left empty on purpose.
bool blank_on_purpose(const SpriteRecord& s, std::size_t frame) {
    // Two tests use this list: one skips these frames when it demands ink, the other skips a pair
    // when both are listed. A frame that is newly left empty has to be added here, or the ink
    // check fails for it.
    const struct {
        const char* name;
        std::size_t frame;
    } blanks[] = {{"s_button_texts", 3}, {"s_hat_icons", 0}, {"s_case_icons", 0}, {"s_case_icons", 2}};
    return std::any_of(std::begin(blanks), std::end(blanks),
                       [&](const auto& b) { return s.name == b.name && frame == b.frame; });
}

TEST(GeneratedArt, NothingIsCutOffAtAFrameEdge) {
    for (const SpriteRecord& s : manifest().sprites) {
        if (s.file == "-" || s.name == "solid_32") continue;  // the block is meant to fill its frame
        // What stands on the ground ends on the frame's bottom row, by design; so does the
        // shopkeeper, on the shop's floor.
        const bool stands = testing::stands_on_ground(s) || s.name == "s_shopkeeper_idle";
        // Right and bottom edges are exclusive. In a frame 128 high, a bottom of 128 means the
        // last row is inked: a standing sprite may have that, while the others must stop at 127
        // and leave the row blank.
        const int bottom_limit = stands ? s.fh + 1 : s.fh;
        // The results board is a band that runs off both sides of the screen.
        const bool runs_off_sides = s.name == "gameover_screen";
        for (std::size_t i = 0; i < s.frames.size(); ++i) {
            if (blank_on_purpose(s, i)) continue;
            const Box& ink = s.frames[i].ink;
            EXPECT_FALSE(ink.empty()) << s.name << " frame " << i;
            const bool clear_of_sides = runs_off_sides || (ink.left > 0 && ink.right < s.fw);
            // A sprite excused at the sides is still held to the top and bottom limits.
            EXPECT_TRUE(clear_of_sides && ink.top > 0 && ink.bottom < bottom_limit)
                << s.name << " frame " << i << " touches the frame edge";
        }
    }
}

TEST(GeneratedArt, NoTwoFramesOfASpriteAreTheSamePicture) {
    // A repeated frame means a drawer ignored its frame number (or a table row was copied).
    // The ear overlay and the hats are the exception: they only follow the head's bob, which
    // repeats. So are the two owl pickups, one token the game tells apart by frame number, and
    // the two case frames the shop never shows.
    for (const SpriteRecord& s : manifest().sprites) {
        // The icon sheet shares the hats' name prefix but is no overlay, so it is taken out by
        // name and its frames are compared like the rest.
        const bool overlay = s.name == "s_player_nohat" || (s.name.starts_with("s_hat_") && s.name != "s_hat_icons");
        if (s.file == "-" || overlay) continue;
        const int frames = static_cast<int>(s.frames.size());
        for (int a = 0; a < frames; ++a)
            for (int b = a + 1; b < frames; ++b) {
                if (s.name == "s_pickups" && a == 2 && b == 4) continue;
                const bool both_blank = blank_on_purpose(s, static_cast<std::size_t>(a)) &&
                                        blank_on_purpose(s, static_cast<std::size_t>(b));
                if (both_blank) continue;
                EXPECT_FALSE(same_picture(s, a, s, b)) << s.name << " frames " << a << " and " << b;
            }
    }
}

// The game can swap one of these sprites for another without the cat shifting, because frame size,
// origin and box agree across poses and costumes. The fat cat's box differs in width alone.
TEST(CatSprites, ShareFrameOriginAndCollisionBox) {
    // Both boxes are centred on the origin's column, 64: the plain one spans 46 to 82 and is 36
    // wide, the fat one spans 38 to 90 and is 52 wide. Top and bottom are the same, so a change of
    // body keeps the feet at one height.
    const Box plain{46, 30, 82, 120};
    const Box fat{38, 30, 90, 120};
    const struct {
        const char* name;
        std::size_t frames;
        Box box;
    } cases[] = {
        {"s_player_idle", 1, plain},       {"s_player_walk", 6, plain},
        {"s_player_jump", 1, plain},       {"s_player_nohat", 6, plain},
        {"s_playercactus_idle", 1, plain}, {"s_playercactus_walk", 6, plain},
        {"s_playercactus_jump", 1, plain}, {"s_playerowl_idle", 1, plain},
        {"s_playerowl_walk", 6, plain},    {"s_playerowl_jump", 4, plain},
        {"s_playerfat_idle", 1, fat},      {"s_playerfat_walk", 6, fat},
        {"s_playerfat_jump", 1, fat},      {"s_buff", 8, plain},
    };
    for (const auto& c : cases) {
        const SpriteRecord& s = sprite(c.name);
        EXPECT_EQ(s.number, -1) << c.name;
        EXPECT_EQ(s.frames.size(), c.frames) << c.name;
        EXPECT_EQ(s.fw, 128) << c.name;
        EXPECT_EQ(s.fh, 128) << c.name;
        EXPECT_EQ(s.ox, 64) << c.name;
        EXPECT_EQ(s.oy, 64) << c.name;
        for (const FrameRecord& f : s.frames) EXPECT_EQ(f.box, c.box) << c.name;
    }
}

// Walk cycles are checked frame by frame, so each step needs at least one paw on the ground. Jump
// sprites are left out. The bottom edge is exclusive, which makes row 119 the last one with ink.
TEST(CatSprites, StandingFramesRestOnTheGround) {
    // The box bottom (row 120, 56 px under the origin) is the ground: planted paws end exactly there.
    for (const char* name : {"s_player_idle", "s_player_walk", "s_playercactus_idle", "s_playercactus_walk",
                             "s_playerowl_idle", "s_playerowl_walk", "s_playerfat_idle", "s_playerfat_walk"}) {
        const SpriteRecord& s = sprite(name);
        for (std::size_t i = 0; i < s.frames.size(); ++i)
            EXPECT_EQ(s.frames[i].ink.bottom, 120) << name << " frame " << i;
    }
}

// Topmost inked row of a frame within columns [x0, x1), all in image pixels.
int top_row(const SpriteRecord& s, int frame, int x0, int x1) {
    // FramePixels adds the frame's place in the strip, so x0 and x1 count from the frame's own
    // left edge.
    const testing::FramePixels px(s, frame);
    for (int y = 0; y < px.height; ++y)
        for (int x = x0; x < x1; ++x)
            if (px.alpha(x, y) > 0) return y;
    // With no ink in the columns the result is one past the last row, a value that no inked row
    // can give.
    return px.height;
}

// The ears are a separate overlay drawn on the bodies, so each pairing of body frame and ear frame
// is checked in two ways: the ears keep one height above the head, and their lower edge has head
// beneath it.
TEST(CatSprites, EarsFollowTheHeadOfTheMatchingFrame) {
    const SpriteRecord& ears = sprite("s_player_nohat");
    const struct {
        const char* body;
        int body_frame;
        int ear_frame;
    } cases[] = {{"s_player_walk", 0, 0}, {"s_player_walk", 1, 1}, {"s_player_walk", 2, 2}, {"s_player_walk", 3, 3},
                 {"s_player_walk", 4, 4}, {"s_player_walk", 5, 5}, {"s_player_idle", 0, 0}, {"s_player_jump", 0, 0}};
    const Box first = inked_pixels(ears, 0);
    // The first walk frame sets the distance that the other pairings must match. If the ears' top
    // is at row 40 and the head's at row 52, the rise is 12. Looking just within the ears' columns
    // keeps other raised parts of the body, such as a tail, out of the measurement.
    const int rise = top_row(sprite("s_player_walk"), 0, first.left, first.right) - first.top;
    const int d = ears.density;
    for (const auto& c : cases) {
        const SpriteRecord& body = sprite(c.body);
        // Rows and columns below are image pixels, so they can be compared between the two sprites
        // only at equal density. A mismatch ends the test here instead of producing misleading
        // failures.
        ASSERT_EQ(body.density, d) << c.body << " and the ears are drawn at different densities";
        const Box ink = inked_pixels(ears, c.ear_frame);
        // Same height above the top of the head in every frame, so the ears never wobble.
        EXPECT_EQ(top_row(body, c.body_frame, ink.left, ink.right) - top_row(ears, c.ear_frame, ink.left, ink.right),
                  rise)
            << c.body << " frame " << c.body_frame << " vs ear frame " << c.ear_frame;
        // And the bottom rows of the ears land on solid head, not on air beside it.
        const testing::FramePixels ear(ears, c.ear_frame), head(body, c.body_frame);
        int solid = 0;
        // The lowest three sprite rows are 3 * d image rows, six at density 2.
        for (int y = ink.bottom - 3 * d; y < ink.bottom; ++y) {
            for (int x = ink.left; x < ink.right; ++x) {
                // Faint pixels on the smoothed outline are passed over, as they need no solid head
                // behind them.
                if (ear.alpha(x, y) < 128) continue;
                ++solid;
                EXPECT_EQ(head.alpha(x, y), 255)
                    << c.body << " frame " << c.body_frame << " has no head under ear pixel " << x << "," << y;
            }
        }
        // Without a minimum count, ears with no solid pixels in these rows would pass the loop
        // unchecked. The limit is an area and so grows with the square of the density: 20 pixels
        // at density 1, 80 at density 2.
        EXPECT_GT(solid, 20 * d * d) << "ears of frame " << c.ear_frame << " end in a sliver";
    }
}

TEST(CatSprites, HeadBobsAtMostTwoPixels) {
    const SpriteRecord& ears = sprite("s_player_nohat");
    // Each frame is compared with frame 0, not with its neighbour, so the limit of two sprite
    // pixels applies in both directions from the first pose. The left edge must match exactly.
    for (const FrameRecord& f : ears.frames) {
        EXPECT_LE(std::abs(f.ink.top - ears.frames[0].ink.top), 2);
        EXPECT_EQ(f.ink.left, ears.frames[0].ink.left) << "the head only moves up and down";
    }
}

TEST(Digits, AreTenProportionalGlyphsOnOneBaseline) {
    const SpriteRecord& d = sprite("s_digits");
    EXPECT_EQ(d.number, 64);
    // Stops the test when the count is wrong, because frames 0 and 1 are read by index further
    // down.
    ASSERT_EQ(d.frames.size(), 10u);
    EXPECT_EQ(d.ox, 0);
    EXPECT_EQ(d.oy, 0);
    for (std::size_t i = 0; i < d.frames.size(); ++i) {
        const Box& ink = d.frames[i].ink;
        // For digits the collision box carries the ink box, which gives the engine each digit's
        // own width.
        EXPECT_EQ(d.frames[i].box, ink) << i;
        EXPECT_GE(ink.bottom - ink.top, 36) << i;
        EXPECT_LE(ink.bottom - ink.top, 44) << i;
        // Digit 0 is the reference; one pixel of slack allows for round digits that dip slightly
        // below flat ones.
        EXPECT_LE(std::abs(ink.bottom - d.frames[0].ink.bottom), 1) << "digit " << i << " is off the baseline";
    }
    // "1" is narrower than "0": the engine spaces digits by their ink.
    EXPECT_LT(d.frames[1].ink.right - d.frames[1].ink.left, d.frames[0].ink.right - d.frames[0].ink.left);
}

TEST(OtherSprites, SolidBlockAndTapArea) {
    const SpriteRecord& solid = sprite("solid_32");
    // The block fills its frame from edge to edge, so both box and ink are the full 32 by 32, with
    // exclusive right and bottom edges.
    EXPECT_EQ(solid.fw, 32);
    EXPECT_EQ(solid.frames.at(0).box, (Box{0, 0, 32, 32}));
    EXPECT_EQ(solid.frames.at(0).ink, (Box{0, 0, 32, 32}));
    const SpriteRecord& tap = sprite("taparea");
    // A mask has no image, so there are just manifest numbers to check. With the origin at row 400
    // of 1000, the area reaches 400 px above the origin and 600 px below it.
    EXPECT_EQ(tap.file, "-");
    EXPECT_EQ(tap.fw, 2000);
    EXPECT_EQ(tap.fh, 1000);
    EXPECT_EQ(tap.ox, 1000);
    EXPECT_EQ(tap.oy, 400);
    EXPECT_EQ(tap.frames.at(0).box, (Box{0, 0, 2000, 1000}));
}

TEST(EffectSprites, SpinAboutTheirMiddle) {
    // The game turns these about their origin. Where the picture's weight sits off the origin,
    // the effect swings round in a circle instead of spinning on the spot.
    constexpr double kSlack = 2.0;  // pixels
    const struct {
        const char* name;
        int size;  // square frame, origin in the middle
    } cases[] = {{"s_dust", 48}, {"s_pieces", 24}, {"s_boom", 96}};
    for (const auto& c : cases) {
        const SpriteRecord& s = sprite(c.name);
        EXPECT_EQ(s.fw, c.size) << c.name;
        EXPECT_EQ(s.fh, c.size) << c.name;
        EXPECT_EQ(s.ox, c.size / 2) << c.name;
        EXPECT_EQ(s.oy, c.size / 2) << c.name;
        const PngImage& png = image(s.file);
        for (int f = 0; f < static_cast<int>(s.frames.size()); ++f) {
            // Alpha serves as the weight, so the result is the picture's centre of mass and faint
            // pixels pull on it less than solid ones.
            double weight = 0, x_sum = 0, y_sum = 0;
            for (int y = 0; y < s.fh; ++y)
                for (int x = 0; x < s.fw; ++x) {
                    const int a = png.alpha(f * s.fw + x, y);
                    weight += a;
                    // Half a pixel is added to measure from pixel centres. An even 48 px row then
                    // averages 23.5 + 0.5 = 24, exactly the origin, where whole indices would come
                    // out half a pixel short.
                    x_sum += a * (x + 0.5);
                    y_sum += a * (y + 0.5);
                }
            // A blank frame has no centre, and its zero weight would be the divisor in the next
            // two checks.
            ASSERT_GT(weight, 0) << c.name << " frame " << f;
            EXPECT_NEAR(x_sum / weight, s.ox, kSlack) << c.name << " frame " << f;
            EXPECT_NEAR(y_sum / weight, s.oy, kSlack) << c.name << " frame " << f;
        }
    }
}

// Two demands are checked: the five looks share one layout, and no two of them look the same. The
// layout comes first because comparing pictures needs frames of equal size.
TEST(Karba, EveryRankBandHasItsOwnLookOnOneFrameLayout) {
    const char* const ranks[] = {"s_karba_01", "s_karba_02", "s_karba_03", "s_karba_04", "s_karba_05"};
    const SpriteRecord& first = sprite(ranks[0]);
    EXPECT_EQ(first.frames.size(), 4u);
    for (const char* name : ranks) {
        const SpriteRecord& s = sprite(name);
        // Swapping the look when the rank changes must not move or resize the fly.
        EXPECT_EQ(s.frames.size(), first.frames.size()) << name;
        EXPECT_EQ(s.fw, first.fw) << name;
        EXPECT_EQ(s.fh, first.fh) << name;
        EXPECT_EQ(s.ox, first.ox) << name;
        EXPECT_EQ(s.oy, first.oy) << name;
    }
    // Five looks make ten pairs, each compared at the same frame index, since that is the frame
    // that would replace the other when the rank changes.
    for (std::size_t a = 0; a < std::size(ranks); ++a)
        for (std::size_t b = a + 1; b < std::size(ranks); ++b)
            for (int f = 0; f < static_cast<int>(first.frames.size()); ++f)
                EXPECT_FALSE(same_picture(sprite(ranks[a]), f, sprite(ranks[b]), f))
                    << ranks[a] << " and " << ranks[b] << " look alike in frame " << f;
}

// Every pixel of the row fully opaque (or, with opaque = false, fully transparent).
bool row_is(const PngImage& png, int row, bool opaque) {
    // Partly covered pixels satisfy neither case: an alpha of 254 fails the opaque check and an
    // alpha of 1 fails the transparent one.
    const int want = opaque ? 255 : 0;
    for (int x = 0; x < png.width(); ++x)
        if (png.alpha(x, row) != want) return false;
    return true;
}

TEST(Backgrounds, TilesHaveTheHeightsTheRoomNeeds) {
    const struct {
        int number;
        int tile_h;
    } cases[] = {{10, 1362}, {11, 1362}, {12, 1362}, {0, 1542}, {1, 1024}, {2, 1024}, {14, 256}};
    for (const auto& c : cases) EXPECT_EQ(background(c.number).tile_h, c.tile_h) << c.number;
    // These layers must also be at least 1024 px wide; the heights above are exact values, while
    // this is a lower limit.
    for (const int n : {11, 12, 0, 1, 2}) EXPECT_GE(background(n).tile_w, 1024) << n;
}

TEST(Backgrounds, SkyIsOpaqueFromTheTopToBelowTheHorizon) {
    const BackgroundRecord& sky = background(10);
    const PngImage& png = image(sky.file);
    // With the band starting at row 0, image rows and tile rows are the same, so the loop can use
    // y as it is. The height is asserted next because the loop reads up to row 560.
    ASSERT_EQ(sky.band_top, 0);
    ASSERT_GE(png.height(), 561);
    for (int y = 0; y <= 560; ++y) EXPECT_TRUE(row_is(png, y, true)) << "sky row " << y;
}

TEST(Backgrounds, SceneryLayersKeepTheSkyClear) {
    // Nothing may be cut off by the top of the band, and the bands reach below the ground line.
    for (const int n : {11, 12, 0}) {
        const BackgroundRecord& b = background(n);
        const PngImage& png = image(b.file);
        // A shape cut off by the band's upper edge would leave ink in the first row, so a fully
        // transparent row shows that the scenery ends below it.
        EXPECT_TRUE(row_is(png, 0, false)) << "layer " << n << " has ink in its first row";
        // At density 1 the image height is in tile rows, so this sum is the row just past the
        // band's end.
        EXPECT_GT(b.band_top + png.height(), 467) << "layer " << n << " stops above the ground line";
    }
}

TEST(Backgrounds, GroundIsSolidFromItsSurfaceDown) {
    const BackgroundRecord& g = background(1);
    const PngImage& png = image(g.file);
    // Row numbers in this test are tile rows; the image starts at band_top, so that much is taken
    // off before a pixel is read.
    const auto row = [&](int tile_row) { return tile_row - g.band_top; };
    ASSERT_LE(g.band_top, 311);
    ASSERT_LE(g.band_top + png.height(), 880);
    // Rows up to 311 must be clear and rows from 331 solid. Rows 312 to 330 are left unchecked,
    // since tufts and pebbles may rise there.
    for (int y = g.band_top; y < 312; ++y) EXPECT_TRUE(row_is(png, row(y), false)) << "ground row " << y;
    for (int y = 331; y <= 840; ++y) EXPECT_TRUE(row_is(png, row(y), true)) << "ground row " << y;
    // The surface row is the dark outline, so the line the cat runs on is crisp; only the
    // odd tuft or pebble sitting on the line may hide it.
    int dark = 0;
    for (int x = 0; x < png.width(); ++x) dark += png.red(x, row(331)) < 100 ? 1 : 0;
    // Integer arithmetic rounds the limit down: a tile 1024 px wide needs more than 921 dark
    // pixels in the surface row.
    EXPECT_GT(dark, png.width() * 9 / 10);
}

TEST(Backgrounds, ShopFloorAndMenuPattern) {
    const BackgroundRecord& floor = background(2);
    const PngImage& boards = image(floor.file);
    EXPECT_EQ(floor.band_top, 300);
    // The floor has to be solid from its first row to 859, while the menu pattern below must fill
    // its whole tile, as nothing is drawn to be seen through it.
    for (int y = 300; y < 860; ++y) EXPECT_TRUE(row_is(boards, y - floor.band_top, true)) << "floor row " << y;
    const BackgroundRecord& menu = background(14);
    const PngImage& pattern = image(menu.file);
    EXPECT_EQ(menu.band_top, 0);
    EXPECT_EQ(pattern.height(), menu.tile_h);
    for (int y = 0; y < pattern.height(); ++y) EXPECT_TRUE(row_is(pattern, y, true)) << "pattern row " << y;
}

struct FontCase {
    const char* name;
    int size;
};
// The fonts expected in the manifest, with their pixel sizes. The font tests loop over this table,
// and the first of them also checks the number of plain fonts, so a font added to the build needs
// an entry here.
constexpr FontCase kFonts[] = {{"scorefont", 30},
                               {"scorefont_mobile", 22},
                               {"scorefont_small", 16},
                               {"pointsfont", 24},
                               {"pointsfont_mobile", 18}};

// Looks up the plain sheet, as denser ones carry the same name. A missing font throws, so the
// iterator is dereferenced only when it points at a record.
const FontRecord& font(const char* name) {
    const auto it = std::find_if(manifest().fonts.begin(), manifest().fonts.end(),
                                 [&](const FontRecord& f) { return f.name == name && f.density == 1; });
    if (it == manifest().fonts.end()) throw std::runtime_error(std::string("no font ") + name);
    return *it;
}

std::string code_name(int cp) {
    char buf[16];
    // Pads to four hex digits, so 0xC9 reads U+00C9. Even an eight-digit value needs just 11 bytes
    // with its terminator.
    std::snprintf(buf, sizeof buf, "U+%04X", cp);
    return buf;
}

// Every assigned character of the scripts a name is typed in: printable ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic. Greek is the only one with unassigned points.
std::vector<int> name_characters() {
    // The ranges ascend and do not overlap, so the resulting list is sorted and free of
    // duplicates. It holds 95 + 96 + 128 + 135 + 256 = 710 characters, Greek giving 135 of its 144
    // points.
    const int ranges[][2] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x100, 0x17F}, {0x370, 0x3FF}, {0x400, 0x4FF}};
    const int unassigned[] = {0x378, 0x379, 0x380, 0x381, 0x382, 0x383, 0x38B, 0x38D, 0x3A2};
    std::vector<int> codes;
    for (const auto& r : ranges)
        for (int cp = r[0]; cp <= r[1]; ++cp)
            if (std::find(std::begin(unassigned), std::end(unassigned), cp) == std::end(unassigned))
                codes.push_back(cp);
    return codes;
}

TEST(Fonts, BakeEveryCharacterOfTheNameScriptsAsWhiteCoverage) {
    ASSERT_EQ(std::count_if(manifest().fonts.begin(), manifest().fonts.end(),
                            [](const FontRecord& f) { return f.density == 1; }),
              std::ssize(kFonts));
    for (const FontCase& c : kFonts) {
        const FontRecord& f = font(c.name);
        const PngImage& sheet = image(f.file);
        EXPECT_GE(f.line_height, c.size) << c.name;
        // The line height may be at most 1.3 times the size, rounded down: 39 for size 30 and 28
        // for size 22.
        EXPECT_LE(f.line_height, c.size * 13 / 10) << c.name;

        std::vector<int> codepoints;
        for (const GlyphRecord& g : f.glyphs) codepoints.push_back(g.codepoint);
        // Comparing whole lists in order catches a missing, extra, repeated or misplaced glyph in
        // one check.
        EXPECT_EQ(codepoints, name_characters()) << c.name;

        std::map<int, GlyphRecord> by_code;
        for (const GlyphRecord& g : f.glyphs) {
            by_code[g.codepoint] = g;
            // The Cyrillic combining marks sit over the letter before them.
            const bool combining = g.codepoint >= 0x483 && g.codepoint <= 0x487;
            // Comparing two truth values tests both directions: ordinary characters must move the
            // pen on, and the combining marks must not.
            EXPECT_EQ(g.advance > 0, !combining) << c.name << " " << code_name(g.codepoint);
            EXPECT_TRUE(g.sx >= 0 && g.sy >= 0 && g.sx + g.w <= sheet.width() && g.sy + g.h <= sheet.height())
                << c.name << " " << code_name(g.codepoint) << " lies outside its sheet";
        }
        EXPECT_EQ(by_code[32].w, 0) << "space has no ink";
        // Cap height of DejaVu Sans Bold is 0.73 em; a wrong pixel size shows up here.
        EXPECT_NEAR(by_code['H'].h, c.size * 0.73, 1.5) << c.name;
        // Offsets grow downwards, so yoff + h is a glyph's lower edge and a smaller yoff means a
        // higher top. The comparisons below use this to show that descenders and accents are
        // really there and not replaced by the plain letter.
        EXPECT_GT(by_code['g'].yoff + by_code['g'].h, by_code['x'].yoff + by_code['x'].h) << "g descends";
        EXPECT_LT(by_code[0xC9].yoff, by_code['E'].yoff) << "the accent on É sits above E";
        EXPECT_LT(by_code[0x17D].yoff, by_code['Z'].yoff) << "the caron on Ž sits above Z";
        EXPECT_GT(by_code[0x3C1].yoff + by_code[0x3C1].h, by_code[0x3BF].yoff + by_code[0x3BF].h) << "ρ descends";
        EXPECT_GT(by_code[0x416].w, by_code[0x41E].w) << "Ж is wider than О";
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (sheet.alpha(x, y) > 0) {
                    // The sum reaches 765 only when all three channels are 255. Coverage is thus
                    // held by alpha alone. The assertion ends the test at the first wrong pixel,
                    // which avoids a report for each of thousands.
                    ASSERT_EQ(sheet.red(x, y) + sheet.green(x, y) + sheet.blue(x, y), 3 * 255) << c.name;
                }
    }
}

TEST(Fonts, SheetsAreMostlyGlyphs) {
    // Tallest-first shelves leave little empty: a sheet holds at most as much space again as
    // its glyphs need.
    for (const FontCase& c : kFonts) {
        const FontRecord& f = font(c.name);
        const PngImage& sheet = image(f.file);
        // The missing-character box takes up sheet space too, so it counts with the glyphs.
        long inked = f.missing.w * f.missing.h;
        for (const GlyphRecord& g : f.glyphs) inked += static_cast<long>(g.w) * g.h;
        EXPECT_LE(static_cast<long>(sheet.width()) * sheet.height(), 2 * inked) << c.name;
    }
}

TEST(Fonts, TheMissingBoxIsAHollowCapital) {
    for (const FontCase& c : kFonts) {
        const FontRecord& f = font(c.name);
        const PngImage& sheet = image(f.file);
        const GlyphRecord& box = f.missing;
        // The result is dereferenced without a check, so this relies on the sheet holding an 'H',
        // which the character list test requires.
        const GlyphRecord& h =
            *std::find_if(f.glyphs.begin(), f.glyphs.end(), [](const GlyphRecord& g) { return g.codepoint == 'H'; });
        EXPECT_EQ(box.h, h.h) << c.name;
        EXPECT_EQ(box.yoff, h.yoff) << c.name;
        EXPECT_GT(box.w, box.h / 2) << c.name;
        // Together with the line above, this keeps the box upright: at a height of 22, widths from
        // 12 to 21 pass.
        EXPECT_LT(box.w, box.h) << c.name;
        EXPECT_GT(box.advance, box.w) << c.name << ": a gap to the next letter";
        // Asserted before any pixel is read, so that the probes below stay inside the sheet.
        ASSERT_TRUE(box.sx >= 0 && box.sy >= 0 && box.sx + box.w <= sheet.width() && box.sy + box.h <= sheet.height())
            << c.name;
        const int mid_x = box.sx + box.w / 2, mid_y = box.sy + box.h / 2;
        // These are the last column and row that belong to the box, hence the minus one.
        const int right = box.sx + box.w - 1, bottom = box.sy + box.h - 1;
        const struct {
            const char* where;
            int x, y, alpha;
        } pixels[] = {{"top left corner", box.sx, box.sy, 255},
                      {"bottom right corner", right, bottom, 255},
                      {"top edge", mid_x, box.sy, 255},
                      {"bottom edge", mid_x, bottom, 255},
                      {"left side", box.sx, mid_y, 255},
                      {"right side", right, mid_y, 255},
                      {"middle", mid_x, mid_y, 0},
                      {"inside the top left", box.sx + box.w / 4, box.sy + box.h / 4, 0}};
        // The seven outer and inner probes besides the middle tell a drawn frame from a filled
        // block. The quarter point also limits the wall: in a box 16 by 22 it lies 4 px in and 5
        // px down and must already be clear.
        for (const auto& p : pixels) EXPECT_EQ(sheet.alpha(p.x, p.y), p.alpha) << c.name << " " << p.where;
    }
}

std::string bytes_of(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string,
    // so a counterpart absent from the build's tree shows up as a difference from any file with
    // content.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Generator, DrawsTheSameBytesEveryRun) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("artgen_again_" + std::to_string(::getpid()));
    // Process ids are reused, and files left by an earlier run would be compared as if this run
    // had made them.
    std::filesystem::remove_all(dir);
    generate({ARTGEN_INPUT_DIR, dir, ARTGEN_FONT_DIR});
    int compared = 0;
    // The walk covers the new tree, so each fresh file is looked up in the build's copy; a file
    // found just in the build's copy is not noticed here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path rel = std::filesystem::relative(entry.path(), dir);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of both files;
        // the relative path is enough to find it.
        EXPECT_TRUE(bytes_of(entry.path()) == bytes_of(kAssets / rel)) << rel << " differs from the build's copy";
        ++compared;
    }
    std::filesystem::remove_all(dir);
    // An empty or nearly empty directory would pass the loop without comparing much, so a minimum
    // number of files is required.
    EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace artgen
