#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bot/bot.h"
#include "engine/atlas.h"
#include "fixture.h"
#include "platform/sdl/offscreen.h"
#include "platform/two_renderers.h"

// The renderer with the game's own art, drawing whole frames onto a picture of the output's size.
namespace {
constexpr int kViewW = 718, kViewH = 404;
constexpr std::uint32_t kBlack = 0xFF000000u;

struct Frame {
    SdlRenderer renderer{game_atlas()};
    Offscreen picture{1280, 720};
    Frame() { renderer.set_output(picture.surface()); }
    std::uint32_t at(int x, int y) const {
        const SDL_Surface* s = picture.surface();
        return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] | 0xFF000000u;
    }
    // The ground strip from view row 336 down, the cat in front of it or behind it, or no cat.
    enum Cat { none, behind, in_front };
    void draw(Cat cat) {
        const engine::Background* ground = game_atlas().background(1);
        const engine::Sprite* s = game_atlas().sprite("s_player_idle");
        renderer.begin_frame(kViewW, kViewH, 1280, 720);
        auto draw_cat = [&] {
            renderer.draw_image(s->image, 0, 0, s->frame_width * s->density, s->frame_height * s->density, 300, 280,
                                s->frame_width, s->frame_height, 0, 0, 0, false, false, 16777215, 1);
        };
        if (cat == behind) draw_cat();
        renderer.tile_band(ground->image, ground->tile_width, ground->tile_height, ground->band_top, ground->density, 0,
                           36);
        if (cat == in_front) draw_cat();
        renderer.end_frame();
    }
    std::vector<std::uint32_t> rows(int y0, int y1) const {
        std::vector<std::uint32_t> v;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1280; ++x) v.push_back(at(x, y));
        return v;
    }
};
}  // namespace

// Nothing covers the rows above the strip: they are black, but for the cat. Under the solid
// ground the cat behind it is gone and the cat in front of it is there.
TEST(SdlRenderer, AnOpaqueBackdropHidesWhatWasDrawnBeforeItAndNothingElse) {
    Frame plain, behind, front;
    plain.draw(Frame::none);
    behind.draw(Frame::behind);
    front.draw(Frame::in_front);
    // The strip's band starts at view row 336 with a few clear rows; from output row 690
    // (view row 387) down it is solid ground, and the cat reaches down to view row 408.
    const int above = 590, solid = 690;
    EXPECT_EQ(plain.rows(0, above), std::vector<std::uint32_t>(1280u * above, kBlack));
    EXPECT_NE(behind.rows(0, above), plain.rows(0, above));
    EXPECT_EQ(behind.rows(solid, 720), plain.rows(solid, 720));
    EXPECT_NE(front.rows(solid, 720), plain.rows(solid, 720));
    for (int x = 0; x < 1280; x += 97) EXPECT_NE(plain.at(x, 700), kBlack) << x;
}

TEST(SdlRenderer, TheSameFrameDrawnTwiceIsTheSamePicture) {
    // Rows are made on the first frame and only copied later: the copies must be what was made.
    Frame f;
    f.draw(Frame::in_front);
    const std::vector<std::uint32_t> first = f.rows(0, 720);
    f.draw(Frame::in_front);
    EXPECT_EQ(f.rows(0, 720), first);
}

namespace {
std::vector<std::uint32_t> pixels_of(const Offscreen& o) {
    const SDL_Surface* s = o.surface();
    std::vector<std::uint32_t> v;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
        v.insert(v.end(), row, row + s->w);
    }
    return v;
}
}  // namespace

// Frame after frame the renderer redraws only the rows whose draws changed and blends the
// sprites that stay put from what it filtered before: every picture is still exactly the one
// a renderer drawing that frame from nothing makes. A moving cat over still ground, then the
// game's menus over their drifting backdrops, a case rolling, and a run.
TEST(SdlRenderer, FramesDrawnOverTheLastOneAreThePicturesDrawnFromNothing) {
    {
        Frame f;
        const engine::Background* ground = game_atlas().background(1);
        const engine::Sprite* s = game_atlas().sprite("s_player_idle");
        for (int i = 0; i < 6; ++i) {
            SdlRenderer fresh(game_atlas());
            Offscreen picture(1280, 720);
            fresh.set_output(picture.surface());
            for (SdlRenderer* r : {&f.renderer, &fresh}) {
                r->begin_frame(kViewW, kViewH, 1280, 720);
                r->tile_band(ground->image, ground->tile_width, ground->tile_height, ground->band_top, ground->density,
                             0, 36);
                r->draw_image(s->image, 0, 0, s->frame_width * s->density, s->frame_height * s->density,
                              100 + i / 2 * 7.3, 280 - i / 2 * 23.5, s->frame_width, s->frame_height, 0, 0, 0, false,
                              false, 16777215, 1);
                r->fill_rect(10, 10, 60 + i % 3, 40, 255, 0.5);
                r->end_frame();
            }
            ASSERT_EQ(f.rows(0, 720), pixels_of(picture)) << i;
            // Only where the cat and the box were or are now was anything drawn.
            int drawn = 0;
            for (const SdlRenderer::Rows& r : f.renderer.changed_rows()) drawn += r.y1 - r.y0;
            if (i == 0) {
                EXPECT_EQ(drawn, 720);
            } else if (i % 2 == 1) {
                EXPECT_GT(drawn, 0) << i;  // the box's rows, the cat standing still
                EXPECT_LT(drawn, 100) << i;
            }
        }
    }
    GameRun run("rm_hats");
    SdlRenderer window(game_atlas());
    Offscreen shown(1280, 720);
    window.set_output(shown.surface());
    TwoRenderers both;
    both.a = &window;
    run.game.canvas().attach(&both);
    Bot bot;
    int compared = 0;
    auto compare_now = [&] {
        SdlRenderer fresh(game_atlas());
        Offscreen picture(1280, 720);
        fresh.set_output(picture.surface());
        both.b = &fresh;
        run.step();
        both.b = nullptr;
        ++compared;
        ASSERT_EQ(pixels_of(shown), pixels_of(picture)) << run.game.room().name << " frame " << run.game.frames_run();
    };
    for (int i = 0; i < 40; ++i) run.step();
    compare_now();
    run.g().cash = 1000;
    run.game.goto_room("rm_shop");
    ASSERT_TRUE(run.reach("rm_shop"));
    for (int i = 0; i < 30; ++i) run.step();
    compare_now();
    run.tap(1105.0 / 1280, 315.0 / 720);  // the Random Box: the roll starts
    for (int i = 0; i < 20; ++i) run.step();
    compare_now();
    for (int i = 0; i < 60; ++i) run.step();
    compare_now();
    run.game.goto_room("testlevel");
    ASSERT_TRUE(run.reach("testlevel"));
    for (int i = 0; i < 200; ++i) {
        bot.before_frame(run.game);
        run.step();
    }
    compare_now();
    run.game.canvas().attach(nullptr);
    EXPECT_EQ(compared, 5);
}
