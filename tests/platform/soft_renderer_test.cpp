#include "platform/soft/soft_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bot/bot.h"
#include "engine/atlas.h"
#include "fixture.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/two_renderers.h"
#include "platform/made_image_check.h"

namespace {
constexpr int kW = 844, kH = 390;  // a phone in landscape, as the page draws it

// A renderer of each order drawing onto pixels of its own, frame after frame.
struct Orders {
    std::vector<std::uint32_t> argb_px = std::vector<std::uint32_t>(kW * kH, 0xFF000000u);
    std::vector<std::uint32_t> abgr_px = argb_px;
    SoftRenderer argb{game_atlas(), SdlRenderer::load, 0};
    SoftRenderer abgr{game_atlas(), SdlRenderer::load, 0, SoftRenderer::Order::abgr};
    TwoRenderers both;
    Orders() {
        argb.set_output(argb_px.data(), kW, kH, kW);
        abgr.set_output(abgr_px.data(), kW, kH, kW);
        both.a = &argb;
        both.b = &abgr;
    }
    // Every pixel of the abgr output is the argb one with red and blue changed places, and
    // both are opaque (the canvas takes them as they are, and an opaque canvas would darken a
    // pixel that is not). Returns how many pixels have red and blue apart, so that a caller
    // knows the comparison saw colour.
    int compare(const std::string& what) const {
        int coloured = 0;
        for (std::size_t i = 0; i < argb_px.size(); ++i) {
            const std::uint32_t p = argb_px[i], q = abgr_px[i];
            const std::uint32_t swapped = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
            if (q != swapped || p >> 24 != 255) {
                ADD_FAILURE() << what << ": pixel " << i % kW << "," << i / kW << " is " << std::hex << q
                              << " drawn abgr and " << p << " drawn argb";
                return coloured;
            }
            coloured += (p >> 16 & 0xFFu) != (p & 0xFFu);
        }
        return coloured;
    }
};
}  // namespace

// The page draws its frames with red and blue changed places, as its canvas takes them: each is
// the desktop's picture with the two swapped, tints and boxes included, whether drawn afresh or
// over the frame before.
TEST(SoftRenderer, FramesDrawnInEitherOrderAreTheSamePicture) {
    {
        Orders o;
        const engine::Background* ground = game_atlas().background(1);
        const engine::Sprite* s = game_atlas().sprite("s_player_idle");
        struct Case {
            int tint;
            double alpha, angle;
            int box_colour;
            double box_alpha;
        };
        // The game's colours are blue-green-red numbers.
        const Case cases[] = {
            {0xFFFFFF, 1, 0, 0x0000FF, 1},      // plain sprite, an opaque red box
            {0x2060E0, 0.6, 0, 0xFF8000, 0.5},  // tinted and faded, a half-seen box
            {0x10C030, 1, 33, 0x40A0FF, 0.25},  // tinted and turned
        };
        int frame = 0;
        for (const Case& c : cases) {
            o.both.begin_frame(kW, kH, kW, kH);
            o.both.tile_band(ground->image, ground->tile_width, ground->tile_height, ground->band_top, ground->density,
                             frame * 5.5, 0);
            o.both.draw_image(s->image, 0, 0, s->frame_width * s->density, s->frame_height * s->density,
                              200 + frame * 9.25, 150, s->frame_width * 1.7, s->frame_height * 1.7, c.angle, 30, 30,
                              frame == 1, false, c.tint, c.alpha);
            o.both.fill_rect(20.5, 30, 300, 90.25, c.box_colour, c.box_alpha);
            o.both.end_frame();
            EXPECT_GT(o.compare("drawn frame " + std::to_string(frame++)), 1000);
        }
    }
    // The game's own frames: the title, the hats, and the run played by the bot.
    Orders o;
    GameRun run("rm_menu", {kW, kH, false});
    run.game.canvas().attach(&o.both);
    Bot bot;
    for (const char* room : {"rm_menu", "rm_hats", "testlevel"}) {
        if (run.game.room().name != room) {
            run.game.goto_room(room);
            ASSERT_TRUE(run.reach(room));
        }
        for (int i = 0; i < 120; ++i) {
            if (run.game.room().name == "testlevel") bot.before_frame(run.game);
            run.step();
            if (i % 20 == 19) {
                EXPECT_GT(o.compare(std::string(room) + " frame " + std::to_string(run.game.frames_run())), 1000);
            }
        }
    }
    run.game.canvas().attach(nullptr);
}

// With no helpers the page decodes sprites ahead between its frames, each one only when the
// time it is given is enough: a sprite decoded so draws as one decoded where first drawn.
TEST(SoftRenderer, ASpriteDecodedAheadDrawsAsOneDecodedWhereFirstDrawn) {
    Orders ahead, plain;
    const engine::Background* ground = game_atlas().background(1);
    const engine::Sprite* stone = game_atlas().sprite("seste2");
    auto frame = [&](Orders& o, bool with_stone) {
        o.both.begin_frame(kW, kH, kW, kH);
        o.both.tile_band(ground->image, ground->tile_width, ground->tile_height, ground->band_top, ground->density, 0,
                         0);
        if (with_stone)
            o.both.draw_image(stone->image, 0, 0, stone->frame_width * stone->density,
                              stone->frame_height * stone->density, 300, 200, stone->frame_width, stone->frame_height,
                              0, 0, 0, false, false, 0xFFFFFF, 1);
        o.both.end_frame();
    };
    // Before anything is decoded there is no telling how long a picture takes.
    EXPECT_FALSE(ahead.argb.decode_ahead(1e9));
    frame(ahead, false);
    frame(plain, false);
    EXPECT_FALSE(ahead.argb.decode_ahead(0));  // no time, no decoding
    int decoded = 0;
    while (ahead.argb.decode_ahead(1e9)) ++decoded;
    EXPECT_GT(decoded, 10);
    frame(ahead, true);
    frame(plain, true);
    EXPECT_EQ(ahead.argb_px, plain.argb_px);
    EXPECT_NE(ahead.argb_px, std::vector<std::uint32_t>(kW * kH, 0xFF000000u));
}

// An image the game makes while it runs draws what was last put into it (made_image_check.h).
TEST(SoftRenderer, AnImageMadeAtRunTimeDrawsTheLastPixelsPutIntoIt) {
    engine::Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.load_manifest("", error)) << error;
    const int page = atlas.add_image_made("glyph page");
    constexpr int kSide = 6;
    std::vector<std::uint32_t> out(kSide * kSide);
    SoftRenderer r(atlas, SdlRenderer::load, 0);
    r.set_output(out.data(), kSide, kSide, kSide);
    // Each frame draws the image's top-left 4 x 4 pixels where they are, one to one.
    auto frame = [&](int size) {
        std::fill(out.begin(), out.end(), 0xFF000000u);
        r.redraw_all();
        r.begin_frame(kSide, kSide, kSide, kSide);
        r.draw_image(page, 0, 0, size, size, 0, 0, size, size, 0, 0, 0, false, false, 0xFFFFFF, 1);
        r.end_frame();
    };
    check_made_image(r, page, frame, [&](int x, int y) { return out[static_cast<std::size_t>(y * kSide + x)]; });
}
