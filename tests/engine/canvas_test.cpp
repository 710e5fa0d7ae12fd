#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/font.h"
#include "engine/services.h"
#include "recording_renderer.h"

namespace {
// What the canvas asked the renderer for: the source rectangle and where it lands.
struct Draw {
    int sx, sy, sw, sh;
    double dx, dy, dw, dh, cx, cy;
};

// Two sprites alike but for their density: "fine" is drawn twice as finely, so its image is
// twice as large, with the same frames, origin and rectangles in sprite pixels.
constexpr const char* kTwins =
    "sprite coarse -1 coarse.png 3 20 10 5 4 1\n"
    "frame 0 0 20 10 2 1 18 10\nframe 0 0 20 10 3 0 17 10\nframe 0 0 20 10 1 1 19 9\n"
    "sprite fine -1 fine.png 3 20 10 5 4 2\n"
    "frame 0 0 20 10 2 1 18 10\nframe 0 0 20 10 3 0 17 10\nframe 0 0 20 10 1 1 19 9\n";

struct CanvasDensity : ::testing::Test {
    CanvasDensity() {
        std::string error;
        EXPECT_TRUE(atlas.load_manifest(kTwins, error)) << error;
        canvas.attach(&renderer);
        canvas.set_view(30, 40, 400, 300);
    }
    // The one draw `paint` makes.
    template <class Paint>
    Draw drawn(Paint paint) {
        renderer.images.clear();
        paint();
        EXPECT_EQ(renderer.images.size(), 1u);
        if (renderer.images.empty()) return Draw{};
        const RecordingRenderer::Image& i = renderer.images.front();
        return Draw{i.sx, i.sy, i.sw, i.sh, i.dx, i.dy, i.dw, i.dh, i.cx, i.cy};
    }
    engine::Atlas atlas;
    RecordingRenderer renderer;
    engine::Canvas canvas;
};
}  // namespace

// A finer twin lands on exactly the same view pixels: only the source rectangle, in image
// pixels, grows with the density.
TEST_F(CanvasDensity, AFinerSpriteLandsWhereItsCoarseTwinDoes) {
    const struct {
        const char* what;
        double frame, scale_x, scale_y, angle;
    } cases[] = {
        {"first frame", 0, 1, 1, 0},          {"later frame, enlarged", 2, 2, 2, 0}, {"mirrored", 1, -1, 1, 0},
        {"flipped, shrunk", 1, 0.5, -0.8, 0}, {"turned", 2, 1.5, 1.5, 30},
    };
    const engine::Sprite* coarse = atlas.sprite("coarse");
    const engine::Sprite* fine = atlas.sprite("fine");
    for (const auto& c : cases) {
        const Draw a = drawn([&] { canvas.sprite(coarse, c.frame, 100, 90, c.scale_x, c.scale_y, c.angle); });
        const Draw b = drawn([&] { canvas.sprite(fine, c.frame, 100, 90, c.scale_x, c.scale_y, c.angle); });
        EXPECT_EQ(std::vector<double>({a.dx, a.dy, a.dw, a.dh, a.cx, a.cy}),
                  std::vector<double>({b.dx, b.dy, b.dw, b.dh, b.cx, b.cy}))
            << c.what;
        EXPECT_EQ(std::vector<int>({b.sx, b.sy, b.sw, b.sh}), std::vector<int>({a.sx * 2, 0, 40, 20})) << c.what;
        EXPECT_EQ(a.sx, static_cast<int>(c.frame) * 20) << c.what;
    }
}

TEST_F(CanvasDensity, ASpriteFontTakesItsGlyphsFromTheFinerImage) {
    const engine::Font coarse = engine::Font::from_sprite("c", *atlas.sprite("coarse"), "ab", 2);
    const engine::Font fine = engine::Font::from_sprite("f", *atlas.sprite("fine"), "ab", 2);
    EXPECT_DOUBLE_EQ(coarse.width("ab"), fine.width("ab"));
    const Draw a = drawn([&] { canvas.text(&coarse, 50, 60, "b", 16777215, 1, 1.5); });
    const Draw b = drawn([&] { canvas.text(&fine, 50, 60, "b", 16777215, 1, 1.5); });
    EXPECT_EQ(std::vector<double>({a.dx, a.dy, a.dw, a.dh}), std::vector<double>({b.dx, b.dy, b.dw, b.dh}));
    // Frame 1's ink runs over sprite columns 3..17 of the frame at column 20.
    EXPECT_EQ(std::vector<int>({a.sx, a.sy, a.sw, a.sh}), std::vector<int>({23, 0, 14, 10}));
    EXPECT_EQ(std::vector<int>({b.sx, b.sy, b.sw, b.sh}), std::vector<int>({46, 0, 28, 20}));
}
