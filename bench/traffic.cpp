// What the game asks of a front end's drawing and sound in a span of frames, written as JSON for
// the web benchmarks (bench/web_draw.mjs, bench/web_sound.mjs), which replay it in a browser:
//   wd_traffic draws ROOM SEED SKIP FRAMES WIDTH HEIGHT > draws.json
//   wd_traffic sounds SEED FRAMES > sounds.json
// `draws` runs ROOM (the bot playing, as the page's ?bot=1 has it) for SKIP frames undrawn and
// then writes every draw call of FRAMES frames on a display of WIDTH x HEIGHT; `sounds` writes
// every sound call of FRAMES frames of the run room played by the bot.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "boot/session.h"
#include "bot/bot.h"
#include "control/assembled_game.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "engine/json.h"
#include "engine/services.h"

namespace {
// Each frame as {"view": [w, h], "draws": [...]}, a draw as an array led by its kind, with the
// call's arguments in the order the Renderer takes them.
class DrawRecorder : public engine::Renderer {
public:
    explicit DrawRecorder(engine::Json& out) : out_(out) {}
    // The frames are recorded without a resize, so the port always fills the output: not kept.
    void begin_frame(int width, int height, int, int) override {
        out_.begin_object().key("view").begin_array().value(width).value(height).end_array();
        out_.key("draws").begin_array();
    }
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh, double angle,
                    double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override {
        out_.begin_array().value("image").value(image).value(sx).value(sy).value(sw).value(sh);
        out_.value(dx).value(dy).value(dw).value(dh).value(angle).value(cx).value(cy);
        out_.value(flip_x).value(flip_y).value(bgr).value(alpha).end_array();
    }
    void tile_band(int image, int tile_w, int tile_h, int band_top, double x, double y) override {
        out_.begin_array().value("tiles").value(image).value(tile_w).value(tile_h).value(band_top);
        out_.value(x).value(y).end_array();
    }
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override {
        out_.begin_array().value("box").value(x1).value(y1).value(x2).value(y2).value(bgr).value(alpha).end_array();
    }
    void end_frame() override { out_.end_array().end_object(); }
    void update_image(int, const std::uint32_t*, int, int) override {}

private:
    engine::Json& out_;
};

// Each call as [frame, "play", sound, priority, loop], [frame, "stop", sound] or
// [frame, "gain", sound, gain].
class SoundRecorder : public engine::AudioBackend {
public:
    SoundRecorder(engine::Json& out, const engine::Game& game) : out_(out), game_(game) {}
    void play(std::string_view sound, int priority, bool loop) override {
        call("play", sound).value(priority).value(loop).end_array();
    }
    void stop(std::string_view sound) override { call("stop", sound).end_array(); }
    void set_gain(std::string_view sound, double gain) override { call("gain", sound).value(gain).end_array(); }

private:
    engine::Json& call(const char* what, std::string_view sound) {
        return out_.begin_array().value(static_cast<double>(game_.frame())).value(what).value(sound);
    }
    engine::Json& out_;
    const engine::Game& game_;
};

int number(const char* s) { return std::atoi(s); }

int usage() {
    std::fprintf(stderr,
                 "usage: wd_traffic draws ROOM SEED SKIP FRAMES WIDTH HEIGHT\n"
                 "       wd_traffic sounds SEED FRAMES\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (!((what == "draws" && argc == 8) || (what == "sounds" && argc == 4))) return usage();
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        std::fprintf(stderr, "wd_traffic: %s\n", error.c_str());
        return 2;
    }
    const bool draws = what == "draws";
    auto whole = AssembledGame::assemble(
        {atlas, nullptr, {}, static_cast<std::uint64_t>(number(argv[draws ? 3 : 2])), draws ? argv[2] : "testlevel"},
        error);
    if (!whole) {
        std::fprintf(stderr, "wd_traffic: %s\n", error.c_str());
        return 2;
    }
    engine::Game& game = whole->game();
    Session& session = whole->session();
    game.log().set_keep(false);
    engine::Json out;
    DrawRecorder drawn(out);
    SoundRecorder heard(out, game);
    Bot bot;
    int skip = 0, frames = number(argv[3]);
    if (draws) {
        skip = number(argv[4]);
        frames = number(argv[5]);
        game.display() = {number(argv[6]), number(argv[7]), false};
        game.canvas().attach(&drawn);
    } else {
        game.audio().attach(&heard);
    }
    session.start();
    game.canvas().set_enabled(false);
    for (int i = 0; i < skip && !game.ended(); ++i) {
        bot.before_frame(game);
        game.step();
    }
    // The images by number, as the atlas's folder names them, so that a replay can load them.
    out.begin_object();
    if (draws) {
        out.key("images").begin_array();
        for (int i = 0; i < atlas.image_count(); ++i) out.value(atlas.image_file(i));
        out.end_array();
    }
    out.key(draws ? "frames" : "calls").begin_array();
    game.canvas().set_enabled(draws);
    for (int i = 0; i < frames && !game.ended(); ++i) {
        bot.before_frame(game);
        game.step();
    }
    out.end_array().field("room", game.room().name).end_object();
    std::fwrite(out.str().data(), 1, out.str().size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
