// The engine parses manifest.txt field by field; its layout is a contract.
#include "manifest.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace artgen {
namespace {

// Writes one hand-built Manifest once per density and compares the text exactly. The initialisers
// follow the structs' member order, not the column order: a sprite's frames come last here, yet
// their count is written right after the file name.
TEST(Manifest, WritesRecordsInTheEngineLayout) {
    Manifest m;
    m.sprites.push_back({"s_cat",
                         -1,
                         "sprites/s_cat.png",
                         128,
                         128,
                         64,
                         64,
                         1,
                         {{{36, 24, 92, 120}, {8, 27, 111, 120}}, {{36, 24, 92, 120}, {9, 25, 110, 119}}}});
    // The "-" fills the file column; an empty name would shift the later columns for a reader that
    // splits on spaces.
    m.sprites.push_back({"taparea", -1, "-", 2000, 1000, 1000, 400, 1, {{{0, 0, 2000, 1000}, {0, 0, 2000, 1000}}}});
    // Has density 2 but is expected in the density 1 text, with no density 2 line: sprites are not
    // split by density as backgrounds and fonts are.
    m.sprites.push_back({"s_badge", -1, "sprites/s_badge.png", 40, 40, 20, 20, 2, {{{3, 3, 37, 37}, {3, 2, 37, 38}}}});
    m.backgrounds.push_back({1, "backgrounds/ground.png", 2048, 1024, 300, 1});
    m.backgrounds.push_back({1, "x3/backgrounds/ground.png", 2048, 1024, 300, 3});
    m.fonts.push_back({"scorefont",
                       "fonts/scorefont.png",
                       35,
                       1,
                       {{32, 0, 0, 0, 0, 0, 0, 10}, {65, 1, 1, 20, 22, 0, 6, 21}},
                       {0, 23, 1, 13, 22, 2, 6, 17},
                       "DejaVu Sans",
                       true,
                       30,
                       28});
    // At density 3 the glyph's 20 x 22 box becomes 60 x 66 and its yoff 6 becomes 18, while the
    // line height 35 and the advance 21 keep their density 1 values.
    m.fonts.push_back({"scorefont",
                       "x3/fonts/scorefont.png",
                       35,
                       3,
                       {{65, 1, 1, 60, 66, 0, 18, 21}},
                       {},
                       "DejaVu Sans",
                       true,
                       30,
                       28});
    // Comment lines are dropped, so their wording can change without breaking the test; the order
    // of the records still counts.
    auto records = [&](int density) {
        std::ostringstream out;
        m.write(out, density);
        std::string text;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with('#')) text += line + '\n';
        return text;
    };
    EXPECT_EQ(records(1),
              "sprite s_cat -1 sprites/s_cat.png 2 128 128 64 64 1\n"
              "frame 36 24 92 120 8 27 111 120\n"
              "frame 36 24 92 120 9 25 110 119\n"
              "sprite taparea -1 - 1 2000 1000 1000 400 1\n"
              "frame 0 0 2000 1000 0 0 2000 1000\n"
              "sprite s_badge -1 sprites/s_badge.png 1 40 40 20 20 2\n"
              "frame 3 3 37 37 3 2 37 38\n"
              "density 3 x3/manifest.txt\n"
              "background 1 backgrounds/ground.png 2048 1024 300 1\n"
              "font scorefont fonts/scorefont.png 35 1 30 28 bold DejaVu Sans\n"
              "glyph 32 0 0 0 0 0 0 10\n"
              "glyph 65 1 1 20 22 0 6 21\n"
              "missing 23 1 13 22 2 6 17\n");
    // The font's missing box was left empty, yet its line is still expected, as seven zeros.
    EXPECT_EQ(records(3),
              "background 1 x3/backgrounds/ground.png 2048 1024 300 3\n"
              "font scorefont x3/fonts/scorefont.png 35 3 30 28 bold DejaVu Sans\n"
              "glyph 65 1 1 60 66 0 18 21\n"
              "missing 0 0 0 0 0 0 0\n");
}

}  // namespace
}  // namespace artgen
