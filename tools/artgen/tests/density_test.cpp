// The denser backdrops and glyph sheets are the plain ones with more pixels: the same picture
// when brought back down, and the same text layout (advances and line height) with each glyph's
// rectangle and offsets that many times as large.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "built_art.hpp"

namespace artgen {
namespace {

using testing::built_image;
using testing::built_manifest;
using testing::PngImage;

// The mean over a density's block of pixels, premultiplied: what the plain pixel should be.
double block_mean(const PngImage& png, int x, int y, int d, int channel) {
    double sum = 0;
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
            const int a = png.alpha(x * d + i, y * d + j);
            const int c = channel == 0   ? png.red(x * d + i, y * d + j)
                          : channel == 1 ? png.green(x * d + i, y * d + j)
                                         : png.blue(x * d + i, y * d + j);
            sum += channel == 3 ? a : c * a / 255.0;
        }
    return sum / (d * d);
}

TEST(Densities, EveryBackdropIsDrawnAtEachDensityAsTheSamePicture) {
    std::map<int, const BackgroundRecord*> plain;
    for (const BackgroundRecord& b : built_manifest().backgrounds)
        if (b.density == 1) plain[b.number] = &b;
    int denser = 0;
    for (const BackgroundRecord& b : built_manifest().backgrounds) {
        if (b.density == 1) continue;
        ++denser;
        ASSERT_TRUE(plain.count(b.number)) << b.file;
        const BackgroundRecord& p = *plain[b.number];
        EXPECT_EQ(b.tile_w, p.tile_w);
        EXPECT_EQ(b.tile_h, p.tile_h);
        EXPECT_EQ(b.band_top, p.band_top);
        const PngImage& fine = built_image(b.file);
        const PngImage& base = built_image(p.file);
        ASSERT_EQ(fine.width(), base.width() * b.density) << b.file;
        ASSERT_EQ(fine.height(), base.height() * b.density) << b.file;
        // Edges fall differently in finer pixels: the mean difference stays small, and there
        // are no shapes missing or moved (which would leave large patches far apart).
        double diff = 0;
        int far = 0, n = 0;
        for (int y = 0; y < base.height(); y += 3)
            for (int x = 0; x < base.width(); x += 3) {
                for (int c = 0; c < 4; ++c) {
                    const int a = base.alpha(x, y);
                    const double was = c == 3 ? a
                                              : (c == 0   ? base.red(x, y)
                                                 : c == 1 ? base.green(x, y)
                                                          : base.blue(x, y)) *
                                                    a / 255.0;
                    const double d = std::abs(block_mean(fine, x, y, b.density, c) - was);
                    diff += d;
                    far += d > 96;
                }
                ++n;
            }
        EXPECT_LT(diff / (4.0 * n), 4.0) << b.file;
        EXPECT_LT(far, n / 100) << b.file;
    }
    EXPECT_EQ(denser, 2 * static_cast<int>(plain.size())) << "every backdrop at densities 2 and 3";
}

TEST(Densities, EveryFontIsBakedAtEachDensityWithThePlainLayout) {
    std::map<std::string, const FontRecord*> plain;
    for (const FontRecord& f : built_manifest().fonts)
        if (f.density == 1) plain[f.name] = &f;
    int denser = 0;
    for (const FontRecord& f : built_manifest().fonts) {
        if (f.density == 1) continue;
        ++denser;
        ASSERT_TRUE(plain.count(f.name)) << f.file;
        const FontRecord& p = *plain[f.name];
        const int d = f.density;
        EXPECT_EQ(f.line_height, p.line_height) << f.file;
        ASSERT_EQ(f.glyphs.size(), p.glyphs.size()) << f.file;
        const PngImage& sheet = built_image(f.file);
        EXPECT_LE(sheet.width(), 2046) << f.file;
        EXPECT_LE(sheet.height(), 2046) << f.file;
        for (std::size_t i = 0; i < f.glyphs.size(); ++i) {
            const GlyphRecord &g = f.glyphs[i], &q = p.glyphs[i];
            ASSERT_EQ(g.codepoint, q.codepoint);
            EXPECT_EQ(g.advance, q.advance) << f.file << " " << g.codepoint;
            if (q.w == 0) continue;
            // The same ink, at most a plain pixel off at either edge: hinting lands differently.
            EXPECT_NEAR(g.xoff, q.xoff * d, 1.5 * d) << f.file << " " << g.codepoint;
            EXPECT_NEAR(g.yoff, q.yoff * d, 1.5 * d) << f.file << " " << g.codepoint;
            EXPECT_NEAR(g.xoff + g.w, (q.xoff + q.w) * d, 1.5 * d) << f.file << " " << g.codepoint;
            EXPECT_NEAR(g.yoff + g.h, (q.yoff + q.h) * d, 1.5 * d) << f.file << " " << g.codepoint;
        }
        EXPECT_EQ(f.missing.w, p.missing.w * d);
        EXPECT_EQ(f.missing.h, p.missing.h * d);
        EXPECT_EQ(f.missing.advance, p.missing.advance);
    }
    EXPECT_EQ(denser, 2 * static_cast<int>(plain.size())) << "every font at densities 2 and 3";
}

}  // namespace
}  // namespace artgen
