#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "boot/room_names.h"
#include "fixture.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/two_renderers.h"

namespace {
std::uint32_t pixel(const Offscreen& o, int x, int y) {
    const SDL_Surface* s = o.surface();
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] | 0xFF000000u;
}
}  // namespace

// After a resize inside a room the frame fills a picture of the new display's size: the room's
// picture stands whole in it, pixel for pixel what a display of the picture's own shape shows,
// between black bars, and the whole of it is to be shown, bars and all.
TEST(Letterbox, AfterAResizeTheOldPictureStandsWholeBetweenBlackBars) {
    struct Case {
        const char* what;
        int w, h;
        int x, y, fw, fh;  // where the picture stands, worked out by hand
    };
    const Case cases[] = {
        {"narrower", 1024, 768, 0, 96, 1024, 576},
        {"wider", 2560, 1080, 320, 0, 1920, 1080},
        {"taller", 720, 1280, 0, 437, 720, 405},
    };
    for (const Case& c : cases) {
        GameRun run(kHubRoom);
        for (int i = 0; i < 3; ++i) run.step();
        run.game.display() = {c.w, c.h, false};
        SdlRenderer boxed(game_atlas()), alone(game_atlas());
        Offscreen whole(c.w, c.h), inner(c.fw, c.fh);
        // What the output held before, which the bars must cover.
        SDL_FillRect(whole.surface(), nullptr, 0xFFFFFFFFu);
        boxed.set_output(whole.surface());
        alone.set_output(inner.surface());
        TwoRenderers both;
        both.a = &boxed;
        both.b = &alone;
        run.game.canvas().attach(&both);
        run.step();
        run.game.canvas().attach(nullptr);

        int bars = 0, differ = 0, lit = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool in = x >= c.x && x < c.x + c.fw && y >= c.y && y < c.y + c.fh;
                const std::uint32_t p = pixel(whole, x, y);
                if (!in) {
                    bars += p != 0xFF000000u;
                } else {
                    differ += p != pixel(inner, x - c.x, y - c.y);
                    lit += p != 0xFF000000u;
                }
            }
        EXPECT_EQ(bars, 0) << c.what << ": pixels of the bars that are not black";
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_GT(lit, c.fw * c.fh / 2) << c.what;
        ASSERT_EQ(boxed.changed_rows().size(), 1u) << c.what;
        EXPECT_EQ(boxed.changed_rows()[0].y0, 0) << c.what;
        EXPECT_EQ(boxed.changed_rows()[0].y1, c.h) << c.what;
    }
}
