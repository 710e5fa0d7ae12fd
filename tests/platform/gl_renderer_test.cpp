#include "platform/gl/gl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "control/assembled_game.h"
#include "engine/atlas.h"
#include "fixture.h"
#include "platform/gl_context.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/soft/soft_renderer.h"
#include "platform/two_renderers.h"
#include "platform/made_image_check.h"

// The GPU renderer, on Mesa's OpenGL ES, draws what the software renderer draws: the game's own
// frames at the pixel ratios of a plain screen and a phone's, within a few levels on nearly every
// pixel; and an image made at run time as its pixels are put, changed and grown.
namespace {
constexpr int kW = 844, kH = 390;  // a phone in landscape

// The share of pixels within 8 of 255 in every channel, and the most any channel is off.
struct Closeness {
    double near = 0;
    int worst = 0;
};
Closeness closeness(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Closeness c;
    std::size_t near = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int most = 0;
        for (const int shift : {0, 8, 16})
            most = std::max(
                most, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
        near += most <= 8;
        c.worst = std::max(c.worst, most);
    }
    c.near = static_cast<double>(near) / static_cast<double>(a.size());
    return c;
}

// Both renderers on outputs of the display times a ratio, from an atlas of the density it wants.
struct Both {
    explicit Both(double ratio)
        : w(static_cast<int>(std::lround(kW * ratio))), h(static_cast<int>(std::lround(kH * ratio))), context(w, h) {
        std::string error;
        if (!atlas.load_file(WD_TEST_ASSETS, error, engine::density_for_ratio(ratio))) throw std::runtime_error(error);
        px.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
        soft = std::make_unique<SoftRenderer>(atlas, SdlRenderer::load, 0);
        soft->set_output(px.data(), w, h, w, ratio);
        gl = std::make_unique<GlRenderer>(atlas, SdlRenderer::load, nullptr);
        gl->set_output(w, h, ratio);
        both.a = soft.get();
        both.b = gl.get();
    }
    int w, h;
    GlContext context;
    engine::Atlas atlas;
    std::vector<std::uint32_t> px;
    std::unique_ptr<SoftRenderer> soft;
    std::unique_ptr<GlRenderer> gl;
    TwoRenderers both;
};
}  // namespace

TEST(GlRenderer, DrawsTheGamesFramesAsTheSoftwareRendererDoes) {
    for (const double ratio : {1.0, 3.0}) {
        Both b(ratio);
        ASSERT_TRUE(b.context.ok()) << "no OpenGL ES 3 context";
        ASSERT_TRUE(b.gl->start());
        MemoryStorage storage;
        std::string error;
        auto made = AssembledGame::assemble({b.atlas, &storage, {kW, kH, false}, 9, "rm_menu"}, error);
        ASSERT_TRUE(made) << error;
        engine::Game& game = made->game();
        made->start();
        game.canvas().attach(&b.both);
        Bot bot;
        // The title, the shop (its hats' icons on pages of a sheet too wide for one), the
        // highscores and the run the bot plays, each drawn at its 60th frame.
        for (const char* room : {"rm_menu", "rm_shop", "highscores", "testlevel"}) {
            game.goto_room(room);
            for (int i = 0; i < 60; ++i) {
                if (game.room().name == "testlevel") bot.before_frame(game);
                game.canvas().set_enabled(i == 59);
                game.step();
            }
            ASSERT_EQ(game.room().name, room);
            const Closeness c = closeness(b.px, b.context.pixels());
            EXPECT_GE(c.near, 0.99) << room << " at ratio " << ratio << ": worst " << c.worst;
        }
        game.canvas().attach(nullptr);
    }
}

// An image the game makes while it runs draws what was last put into it (made_image_check.h).
TEST(GlRenderer, AnImageMadeAtRunTimeDrawsTheLastPixelsPutIntoIt) {
    constexpr int kSide = 6;
    GlContext context(kSide, kSide);
    ASSERT_TRUE(context.ok()) << "no OpenGL ES 3 context";
    engine::Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.load_manifest("", error)) << error;
    const int page = atlas.add_image_made("glyph page");
    GlRenderer r(atlas, SdlRenderer::load, nullptr);
    ASSERT_TRUE(r.start());
    r.set_output(kSide, kSide, 1);
    std::vector<std::uint32_t> out;
    auto frame = [&](int size) {
        r.begin_frame(kSide, kSide, kSide, kSide);
        r.draw_image(page, 0, 0, size, size, 0, 0, size, size, 0, 0, 0, false, false, 0xFFFFFF, 1);
        r.end_frame();
        out = context.pixels();
    };
    check_made_image(r, page, frame, [&](int x, int y) { return out[static_cast<std::size_t>(y * kSide + x)]; });
}
