// Measuring and packing: the ink boxes and glyph rectangles the engine trusts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "art_context.hpp"
#include "canvas.hpp"
#include "glyph_packer.hpp"
#include "png_image.hpp"
#include "rng.hpp"
#include "sprite_strip.hpp"

namespace artgen {
namespace {

TEST(CanvasInkBox, BoundsOpaquePixelsRelativeToTheArea) {
    const struct {
        const char* what;
        double x, y, w, h;  // painted rectangle (w = 0: nothing painted)
        Box area;
        Box expect;
    } cases[] = {
        {"whole pixels", 3, 4, 5, 6, {0, 0, 16, 16}, {3, 4, 8, 10}},
        {"area offset", 19, 2, 2, 2, {16, 0, 32, 16}, {3, 2, 5, 4}},
        {"partly covered pixels count", 2.5, 2.5, 1, 1, {0, 0, 16, 16}, {2, 2, 4, 4}},
        {"ink outside the area is ignored", 20, 2, 4, 4, {0, 0, 16, 16}, {0, 0, 0, 0}},
        {"clipped to the area", 12, 12, 10, 10, {0, 0, 16, 16}, {12, 12, 16, 16}},
        {"nothing painted", 0, 0, 0, 0, {0, 0, 16, 16}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Canvas canvas(32, 16);
        if (c.w > 0) {
            cairo_rectangle(canvas.cr(), c.x, c.y, c.w, c.h);
            cairo_set_source_rgba(canvas.cr(), 1, 0, 0, 1);
            cairo_fill(canvas.cr());
        }
        EXPECT_EQ(canvas.ink_box(c.area), c.expect) << c.what;
    }
}

TEST(SpriteStrip, InsetBoxesShrinkEachFramesInk) {
    // The sand block fills its whole 32 x 32 frame, so its ink box is the frame.
    const Palette palette = Palette::load(std::filesystem::path(ARTGEN_INPUT_DIR) / "palette.txt");
    FontLibrary fonts(ARTGEN_FONT_DIR);
    const ArtContext art{palette, fonts};
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "artgen_inset_test";
    std::filesystem::create_directories(out / "sprites");
    SpriteEntry entry;
    entry.name = "solid_32";
    entry.fw = entry.fh = 32;
    entry.ink_inset = 4;
    const SpriteRecord record = render_sprite(entry, art, out);
    ASSERT_EQ(record.frames.size(), 1u);
    EXPECT_EQ(record.frames[0].ink, (Box{0, 0, 32, 32}));
    EXPECT_EQ(record.frames[0].box, (Box{4, 4, 28, 28}));
    entry.ink_inset = 16;  // nothing left of the box: an error, never an empty box
    EXPECT_THROW(render_sprite(entry, art, out), std::runtime_error);
    std::filesystem::remove_all(out);
}

TEST(SpriteStrip, AFinerDensityDrawsTheSamePictureWithMorePixels) {
    // The pickups at density 1 and 2: the finer strip is twice the size, its ink boxes are the
    // coarse ones give or take the one pixel an edge may round to, and averaged over each 2 x 2
    // block it is the coarse picture, so nothing moved, grew or leaked into the next frame.
    const Palette palette = Palette::load(std::filesystem::path(ARTGEN_INPUT_DIR) / "palette.txt");
    FontLibrary fonts(ARTGEN_FONT_DIR);
    const ArtContext art{palette, fonts};
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "artgen_density_test";
    std::filesystem::create_directories(out / "sprites");
    SpriteEntry entry;
    entry.name = "s_pickups";
    entry.frames = 5;
    entry.fw = entry.fh = 48;
    const SpriteRecord coarse = render_sprite(entry, art, out);
    const testing::PngImage coarse_png(out / coarse.file);
    entry.density = 2;
    const SpriteRecord fine = render_sprite(entry, art, out);
    const testing::PngImage fine_png(out / fine.file);

    EXPECT_EQ(fine.density, 2);
    EXPECT_EQ(std::tie(fine.fw, fine.fh, fine.ox, fine.oy), std::tie(coarse.fw, coarse.fh, coarse.ox, coarse.oy));
    EXPECT_EQ(fine_png.width(), 2 * coarse_png.width());
    EXPECT_EQ(fine_png.height(), 2 * coarse_png.height());
    ASSERT_EQ(fine.frames.size(), coarse.frames.size());
    for (std::size_t f = 0; f < fine.frames.size(); ++f) {
        const Box& a = coarse.frames[f].ink;
        const Box& b = fine.frames[f].ink;
        for (const int d : {a.left - b.left, a.top - b.top, a.right - b.right, a.bottom - b.bottom})
            EXPECT_LE(std::abs(d), 1) << "frame " << f;
    }
    double difference = 0;
    for (int y = 0; y < coarse_png.height(); ++y)
        for (int x = 0; x < coarse_png.width(); ++x) {
            const int block = fine_png.alpha(2 * x, 2 * y) + fine_png.alpha(2 * x + 1, 2 * y) +
                              fine_png.alpha(2 * x, 2 * y + 1) + fine_png.alpha(2 * x + 1, 2 * y + 1);
            difference += std::abs(block / 4.0 - coarse_png.alpha(x, y));
        }
    EXPECT_LT(difference / (coarse_png.width() * coarse_png.height()), 2.0) << "mean alpha difference";
    std::filesystem::remove_all(out);
}

TEST(GlyphPacker, KeepsRectanglesApartAndInsideTheSheet) {
    constexpr int kWidth = 128;
    GlyphPacker packer(kWidth);
    Rng rng(5);
    std::vector<Box> placed;
    for (int i = 0; i < 300; ++i) {
        const int w = rng.between(1, 40), h = rng.between(1, 40);
        const GlyphPacker::Spot s = packer.place(w, h);
        placed.push_back({s.x, s.y, s.x + w, s.y + h});
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Box& a = placed[i];
        ASSERT_GE(a.left, 1);
        ASSERT_GE(a.top, 1);
        ASSERT_LE(a.right, kWidth - 1);
        ASSERT_LE(a.bottom, packer.height() - 1);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Box& b = placed[j];
            // At least one clear pixel between any two, so filtering never mixes glyphs.
            const bool apart = a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
            ASSERT_TRUE(apart) << "rects " << i << " and " << j << " touch";
        }
    }
}

TEST(GlyphPacker, RefusesRectanglesWiderThanTheSheet) {
    GlyphPacker packer(32);
    EXPECT_NO_THROW(packer.place(30, 5));
    EXPECT_THROW(packer.place(31, 5), std::runtime_error);
}

}  // namespace
}  // namespace artgen
