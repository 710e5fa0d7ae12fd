// The web page's app icons, as the page links them and as launchers cut and fill them.
#include "web_icons.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "palette.hpp"
#include "png_image.hpp"

namespace artgen {
namespace {

using testing::PngImage;

struct Rgb {
    int r, g, b;
};

class WebIcons : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() / ("artgen_web_icons_" + std::to_string(::getpid()));
        write_web_icons(palette(), dir_);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

    static const Palette& palette() {
        static const Palette p = Palette::load(std::filesystem::path(ARTGEN_INPUT_DIR) / "palette.txt");
        return p;
    }
    static Rgb colour(const std::string& name) {
        const Colour& c = palette()[name];
        return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                static_cast<int>(std::lround(c.b * 255))};
    }
    static bool is(const PngImage& png, int x, int y, const Rgb& c) {
        return png.alpha(x, y) == 255 && png.red(x, y) == c.r && png.green(x, y) == c.g && png.blue(x, y) == c.b;
    }
    static PngImage icon(const std::string& file) { return PngImage(dir_ / file); }

    static inline std::filesystem::path dir_;
};

TEST_F(WebIcons, EachIconIsASquareOfItsSize) {
    const struct {
        const char* file;
        int size;
    } kIcons[] = {
        {"icon-192.png", 192}, {"icon-512.png", 512}, {"icon-maskable-512.png", 512}, {"apple-touch-icon.png", 180}};
    for (const auto& want : kIcons) {
        const PngImage png = icon(want.file);
        EXPECT_EQ(png.width(), want.size) << want.file;
        EXPECT_EQ(png.height(), want.size) << want.file;
    }
}

TEST_F(WebIcons, EveryIconShowsTheCatsFace) {
    for (const char* file : {"icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png"}) {
        const PngImage png = icon(file);
        bool fur = false, eye = false;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                fur = fur || is(png, x, y, colour("fur"));
                eye = eye || is(png, x, y, colour("eye"));
            }
        EXPECT_TRUE(fur && eye) << file;
    }
}

TEST_F(WebIcons, FullBleedIconsHaveNoClearPixel) {
    // iOS puts black behind a clear pixel; a maskable icon's cut may fall anywhere.
    for (const char* file : {"icon-maskable-512.png", "apple-touch-icon.png"}) {
        const PngImage png = icon(file);
        int clear = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) clear += png.alpha(x, y) != 255;
        EXPECT_EQ(clear, 0) << file;
    }
}

TEST_F(WebIcons, TheMaskableMotifStaysInsideTheSafeCircle) {
    // Launchers may keep no more than the circle of 40% of the size round the centre: outside
    // it there must be nothing but the plain background, or a cut would slice through the art.
    const PngImage png = icon("icon-maskable-512.png");
    const double middle = png.width() / 2.0, safe = 0.4 * png.width();
    int stray = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (std::hypot(x + 0.5 - middle, y + 0.5 - middle) > safe) stray += !is(png, x, y, colour("page_dark"));
    EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace artgen
