#include <cmath>
#include <cstdio>
#include <memory>

#include "app/dialog_view.h"
#include "app/front_ends.h"
#include "app/native_game.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"

// The game with no window and no sound, as fast as the machine runs it. Frames are drawn only
// when a screenshot wants them. The last of --frames is a plain stop; the exit question's yes and
// a signal are quits, which save.
int run_headless(const Options& o) {
    catch_quit_signals();
    NativeGame native;
    std::string error;
    if (!native.prepare(o, error)) {
        std::fprintf(stderr, "whisker-dash: %s\n", error.c_str());
        return 2;
    }
    engine::Game& game = native.game();
    std::unique_ptr<Offscreen> screen;
    SdlRenderer renderer(native.atlas());
    const DialogView dialog_view(native.atlas());
    game.canvas().attach(&renderer);
    game.canvas().set_enabled(false);

    native.session().start();
    const std::int64_t frames = *o.frames;
    for (std::int64_t f = 0; f < frames && !game.ended() && !quit_signalled(); ++f) {
        native.deliver_world_answers(f, true);
        native.feed(f);
        const bool picture = native.wants_picture(f, frames - 1);
        if (picture) {
            // The display's size times the pixel ratio, in device pixels, as a browser sizes a canvas.
            const engine::Display& d = game.display();
            const int w = static_cast<int>(std::lround(d.width * o.pixel_ratio));
            const int h = static_cast<int>(std::lround(d.height * o.pixel_ratio));
            if (!screen || screen->width() != w || screen->height() != h) {
                screen = std::make_unique<Offscreen>(w, h);
                if (!screen->ok()) {
                    std::fprintf(stderr, "whisker-dash: cannot make a %dx%d picture\n", w, h);
                    return 2;
                }
            }
        }
        game.canvas().set_enabled(picture);
        renderer.set_output(picture ? screen->surface() : nullptr, o.pixel_ratio);
        game.step();
        if (picture) {
            // A dialog open in this frame stands over it, as the window shows it.
            if (DialogModel* open = native.open_dialogs().shown()) dialog_view.draw(renderer, *open, game);
            for (const std::string& file : native.pictures_at(f, frames - 1))
                if (!save_png(screen->surface(), file))
                    std::fprintf(stderr, "whisker-dash: cannot write %s\n", file.c_str());
        }
    }
    if (game.ended() || quit_signalled()) native.save_now();
    if (!native.finish(error)) {
        std::fprintf(stderr, "whisker-dash: %s\n", error.c_str());
        return 2;
    }
    return 0;
}
