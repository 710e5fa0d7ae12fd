#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/atlas.h"
#include "engine/canvas.h"
#include "recording_renderer.h"

// The atlas loads the backgrounds and fonts of one density: the least at least the one asked for,
// else the greatest there is. The layout is the same whichever it takes, and only the images of
// the density taken are the atlas's, so that a page need fetch no others.
namespace {
namespace fs = std::filesystem;

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("wd_density_" + std::to_string(::getpid()));
    Folder() {
        fs::create_directories(dir / "x3");
        std::ofstream(dir / "manifest.txt") << "sprite s_cat -1 sprites/s_cat.png 1 16 16 8 8 2\n"
                                               "frame 0 0 16 16 0 0 16 16\n"
                                               "density 3 x3/manifest.txt\n"
                                               "background 1 backgrounds/ground.png 64 32 8 1\n"
                                               "font f fonts/f.png 20 1\n"
                                               "glyph 65 1 1 10 14 1 3 12\n"
                                               "missing 12 1 8 14 1 3 10\n";
        std::ofstream(dir / "x3/manifest.txt") << "background 1 x3/backgrounds/ground.png 64 32 8 3\n"
                                                  "font f x3/fonts/f.png 20 3\n"
                                                  "glyph 65 1 1 30 42 3 9 12\n"
                                                  "missing 32 1 24 42 3 9 10\n";
    }
    ~Folder() { fs::remove_all(dir); }
};
}  // namespace

TEST(AtlasDensity, TakesTheLeastDensityAtLeastTheOneAskedForAndOnlyItsImages) {
    const Folder folder;
    const struct { int asked, taken; } cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 3}};
    for (const auto& c : cases) {
        engine::Atlas a;
        std::string error;
        ASSERT_TRUE(a.load_file(folder.dir.string(), error, c.asked)) << error;
        EXPECT_EQ(a.density(), c.taken) << c.asked;
        const engine::Background* b = a.background(1);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->density, c.taken);
        EXPECT_EQ(b->tile_width, 64);
        const engine::Font* f = a.font("f");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->density, c.taken);
        EXPECT_EQ(f->line_height, 20);
        EXPECT_EQ(f->glyph('A').advance, 12);
        EXPECT_EQ(f->glyph('A').w, 10 * c.taken);
        EXPECT_EQ(f->missing().advance, 10);
        // The sprite's sheet, the background's and the font's: the other density's are not named.
        ASSERT_EQ(a.image_count(), 3) << c.asked;
        const std::string prefix = c.taken == 1 ? "" : "x3/";
        EXPECT_EQ(a.image_file(b->image), prefix + "backgrounds/ground.png");
        EXPECT_EQ(a.image_file(f->image), prefix + "fonts/f.png");
        // The letter lands on the same view rectangle from either sheet.
        RecordingRenderer r;
        engine::Canvas canvas;
        canvas.attach(&r);
        canvas.set_view(0, 0, 100, 100);
        canvas.text(f, 5, 7, "A", 0xFFFFFF, 1, 2);
        ASSERT_EQ(r.images.size(), 1u);
        EXPECT_EQ(r.images[0].sw, 10 * c.taken);
        EXPECT_DOUBLE_EQ(r.images[0].dx, 5 + 1 * 2);
        EXPECT_DOUBLE_EQ(r.images[0].dy, 7 + 3 * 2);
        EXPECT_DOUBLE_EQ(r.images[0].dw, 10 * 2);
        EXPECT_DOUBLE_EQ(r.images[0].dh, 14 * 2);
    }
}

TEST(AtlasDensity, ADensityWhoseManifestIsMissingStopsTheLoad) {
    const Folder folder;
    fs::remove(folder.dir / "x3/manifest.txt");
    engine::Atlas a;
    std::string error;
    EXPECT_FALSE(a.load_file(folder.dir.string(), error, 3));
    EXPECT_NE(error.find("x3/manifest.txt"), std::string::npos) << error;
    engine::Atlas plain;
    EXPECT_TRUE(plain.load_file(folder.dir.string(), error, 1)) << error;
}
