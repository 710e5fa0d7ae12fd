/*
 * Checks the engine's box arithmetic, touch queries, sprite fonts and manifest reading on tiny
 * manifests written inside the tests. A manifest text goes through an Atlas, and the sprites
 * looked up there give boxes, fonts or instances whose numbers can be worked out by hand. The
 * helper expects a text to load; the test of bad records loads its texts itself because it needs
 * the error message. Only the touch test needs a running Game, and it never steps it.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/atlas.h"
#include "engine/game.h"

namespace {
// Two kinds without behaviour, so that a query by kind has something to tell apart.
struct thing : engine::Instance {
    static constexpr const char* kind_name = "thing";
};
struct wall : engine::Instance {
    static constexpr const char* kind_name = "wall";
};

// A failed load is reported but doesn't stop the test. The caller must keep the returned atlas for
// as long as it uses sprites from it.
engine::Atlas atlas_of(const char* text) {
    engine::Atlas a;
    std::string error;
    EXPECT_TRUE(a.load_manifest(text, error)) << error;
    return a;
}
}  // namespace

TEST(Geometry, BoxFollowsOriginScaleAndTurnsIntoTheBoxAroundIt) {
    const engine::Atlas a = atlas_of("sprite s -1 - 1 40 20 10 10\nframe 0 0 40 20 0 0 40 20\n");
    const engine::Sprite& s = *a.sprite("s");
    // The origin lies 10 px in from the left and top of a 40 by 20 box, so at 100, 100 it reaches
    // 10 px left, 30 right, 10 up and 10 down.
    const engine::Box plain = s.box(0, 100, 100, 1, 1, 0);
    EXPECT_DOUBLE_EQ(plain.left, 90);
    EXPECT_DOUBLE_EQ(plain.right, 130);
    EXPECT_DOUBLE_EQ(plain.top, 90);
    EXPECT_DOUBLE_EQ(plain.bottom, 110);
    // Scaling works from the origin, not from the box's centre: 10 px to the left become 20 and 30
    // to the right become 60.
    const engine::Box wide = s.box(0, 100, 100, 2, 1, 0);
    EXPECT_DOUBLE_EQ(wide.left, 80);
    EXPECT_DOUBLE_EQ(wide.right, 160);
    // A negative scale swaps the sides about the origin, and left must still come out smaller than
    // right.
    const engine::Box mirrored = s.box(0, 100, 100, -1, 1, 0);
    EXPECT_DOUBLE_EQ(mirrored.left, 70);
    EXPECT_DOUBLE_EQ(mirrored.right, 110);
    // A quarter turn counterclockwise: right of the origin becomes above it.
    const engine::Box turned = s.box(0, 100, 100, 1, 1, 90);
    // The 30 px right of the origin now reach up to 70. A tolerance is used because turning by an
    // angle may leave rounding errors.
    EXPECT_NEAR(turned.top, 70, 1e-9);
    EXPECT_NEAR(turned.bottom, 110, 1e-9);
    EXPECT_NEAR(turned.left, 90, 1e-9);
    EXPECT_NEAR(turned.right, 110, 1e-9);
}

TEST(Geometry, DistanceBetweenBoxes) {
    struct Case {
        engine::Box a, b;
        double distance;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, 0},    // overlapping
        {{0, 0, 10, 10}, {10, 0, 20, 10}, 0},   // sharing an edge
        {{0, 0, 10, 10}, {13, 0, 20, 10}, 3},   // side by side
        {{0, 0, 10, 10}, {13, 14, 20, 20}, 5},  // corner to corner
    };
    for (const Case& c : cases) {
        // The gaps along x and y combine as a right triangle, so 3 and 4 give 5 in the corner
        // case. Both directions are asked, since the result may not depend on which box comes
        // first.
        EXPECT_DOUBLE_EQ(c.a.distance(c.b), c.distance);
        EXPECT_DOUBLE_EQ(c.b.distance(c.a), c.distance);
    }
}

TEST(Geometry, WouldTouchLooksAtTheKindAtThePlaceAsked) {
    const engine::Atlas a = atlas_of("sprite s -1 - 1 10 10 0 0\nframe 0 0 10 10 0 0 10 10\n");
    engine::Game g(a);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    auto* t = g.create<thing>(0, 0);
    t->sprite = a.sprite("s");
    auto* w = g.create<wall>(0, 20);
    w->sprite = a.sprite("s");
    // Placed at y 10 the box spans 10 to 20 and only meets the wall's top edge at 20, which is no
    // touch. Half a pixel further down they overlap.
    EXPECT_FALSE(t->would_touch<wall>(0, 10));
    EXPECT_TRUE(t->would_touch<wall>(0, 10.5));
    EXPECT_FALSE(t->would_touch<thing>(0, 0));  // never itself
    w->destroy();
    EXPECT_FALSE(t->would_touch<wall>(0, 15));
    // Still 10, from the thing's bottom at 10 to the wall's top at 20: the queries above only
    // supposed a place and moved nothing. A destroyed wall no longer counts as touched, yet its
    // box can still be measured here, before any step.
    EXPECT_DOUBLE_EQ(t->distance_to(*w), 10);
}

TEST(Geometry, ManifestErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The texts cover a wrong number of frames, records without their owner, missing or malformed
    // fields, and two sprites sharing the number 5. The code 65536 is U+10000, the first one past
    // the limit. The last four show that an optional density, once written, must be a number in
    // range and is not replaced by a default.
    const Case cases[] = {
        {"sprite a -1 - 2 8 8 0 0\nframe 0 0 8 8 0 0 8 8\n", "lacks frames"},
        {"sprite a -1 - 1 8 8 0 0\nframe 0 0 8 8 0 0 8 8\nframe 0 0 8 8 0 0 8 8\n", "frame without a sprite"},
        {"sprite a -1 - x 8 8 0 0\n", "bad sprite record"},
        {"glyph 65 0 0 1 1 0 0 1\n", "glyph without a font"},
        {"font f f.png 10\nglyph 65536 0 0 1 1 0 0 1\n", "glyph U+10000 lies beyond U+FFFF"},
        {"font f f.png 10\nglyph -65 0 0 1 1 0 0 1\n", "bad glyph record"},
        {"font f f.png 10\nglyph 65 0 0 1 1 0 0\n", "bad glyph record"},
        {"missing 0 0 1 1 0 0 1\n", "missing without a font"},
        {"font f f.png 10\nmissing 0 0 8 12 1 2 0\n", "bad missing record"},
        {"font f f.png 10\nmissing 0 0 8 12 1 2\n", "bad missing record"},
        {"picture a\n", "unknown record"},
        {"sprite a 5 - 1 8 8 0 0\nframe 0 0 8 8 0 0 8 8\nsprite b 5 - 1 8 8 0 0\nframe 0 0 8 8 0 0 8 8\n", "duplicate"},
        {"sprite a -1 - 1 8 8 0 0 0\nframe 0 0 8 8 0 0 8 8\n", "bad sprite record"},
        {"sprite a -1 - 1 8 8 0 0 x\nframe 0 0 8 8 0 0 8 8\n", "bad sprite record"},
        {"sprite a -1 - 1 8 8 0 0 -2\nframe 0 0 8 8 0 0 8 8\n", "bad sprite record"},
        {"sprite a -1 - 1 8 8 0 0 100\nframe 0 0 8 8 0 0 8 8\n", "bad sprite record"},
    };
    for (const Case& c : cases) {
        engine::Atlas a;
        std::string error;
        EXPECT_FALSE(a.load_manifest(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Finding the prefix at position 0 means the message begins with it.
        EXPECT_EQ(error.rfind("manifest line ", 0), 0u) << error;
    }
}

TEST(Geometry, DensityEndsTheSpriteRecordAndIsOneWhenLeftOut) {
    // Manifests written before the density existed still load, as density 1; the density changes
    // nothing of the geometry, which stays in sprite pixels.
    const engine::Atlas a = atlas_of(
        "sprite old -1 - 1 40 20 10 10\nframe 0 0 40 20 0 0 40 20\n"
        "sprite one -1 - 1 40 20 10 10 1\nframe 0 0 40 20 0 0 40 20\n"
        "sprite fine -1 - 1 40 20 10 10 2  \nframe 0 0 40 20 0 0 40 20\n");
    // The record for "old" ends at its origin, while "fine" also shows that blanks after the
    // density do no harm.
    EXPECT_EQ(a.sprite("old")->density, 1);
    EXPECT_EQ(a.sprite("one")->density, 1);
    EXPECT_EQ(a.sprite("fine")->density, 2);
    const engine::Box one = a.sprite("one")->box(0, 100, 100, 1, 1, 0);
    const engine::Box fine = a.sprite("fine")->box(0, 100, 100, 1, 1, 0);
    // Compares all four edges at once, and exactly, since the density may not enter the
    // calculation at all.
    EXPECT_EQ(std::tie(one.left, one.top, one.right, one.bottom),
              std::tie(fine.left, fine.top, fine.right, fine.bottom));
}

TEST(Geometry, SpriteFontIsProportionalWithItsSpacing) {
    const engine::Atlas a =
        atlas_of("sprite d 64 - 2 20 30 0 0\nframe 0 0 20 30 5 0 9 30\nframe 0 0 20 30 2 0 18 30\n");
    // The characters of "01" belong to the sprite's frames in that order. A character's width is
    // the right edge of its frame's box less the left: 9 - 5 = 4 for "0" and 18 - 2 = 16 for "1".
    const engine::Font f = engine::Font::from_sprite("F", *a.sprite(64), "01", 8);
    EXPECT_DOUBLE_EQ(f.width("0"), 4 + 8);
    // The spacing of 8 follows every character, the last one included, so the sum is 24 + 12 = 36.
    EXPECT_DOUBLE_EQ(f.width("10"), 16 + 8 + 4 + 8);
    EXPECT_DOUBLE_EQ(f.width(""), 0);
}
