#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <time.h>

#include "boot/session.h"
#include "control/assembled_game.h"
#include "bot/bot.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"

// One drawn frame of a busy run, as the window draws it: the bot plays seed 2 for ten seconds
// first, so the world is full of obstacles, enemies and effects, then every frame is stepped
// and drawn onto a picture of the output's size. The window's frame cost is this plus showing it.
static void BM_DrawnRunFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto whole = AssembledGame::assemble({atlas, nullptr, {w, h, false}, 2, "testlevel"}, error);
    engine::Game& game = whole->game();
    Session& session = whole->session();
    Bot bot;
    SdlRenderer renderer(atlas);
    Offscreen picture(w, h);
    game.canvas().attach(&renderer);
    renderer.set_output(picture.surface());
    session.start();
    game.canvas().set_enabled(false);
    for (int i = 0; i < 600; ++i) {
        bot.before_frame(game);
        game.step();
    }
    game.canvas().set_enabled(true);
    for (int i = 0; i < 5; ++i) game.step();  // the backdrops' rows are made in the first frames
    for (auto _ : state) {
        bot.before_frame(game);
        game.step();
    }
    game.canvas().attach(nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawnRunFrame)->Args({1280, 720})->Args({800, 480})->Unit(benchmark::kMicrosecond);

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The first drawn frame of a room whose backdrops nothing has drawn yet, as at the start of a
// session or after a change of size: a new renderer draws one frame of the title. The time is
// the wall clock's, the backdrops' pictures being decoded side by side on helpers; frame_cpu_ms
// is the drawing thread's own CPU time.
static void BM_FirstFrameOfARoom(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto whole = AssembledGame::assemble({atlas, nullptr, {w, h, false}, 1, "rm_menu"}, error);
    engine::Game& game = whole->game();
    Session& session = whole->session();
    Offscreen picture(w, h);
    session.start();
    game.canvas().set_enabled(false);
    for (int i = 0; i < 5; ++i) game.step();
    game.canvas().set_enabled(true);
    double cpu = 0;
    for (auto _ : state) {
        SdlRenderer renderer(atlas);
        game.canvas().attach(&renderer);
        renderer.set_output(picture.surface());
        const double c0 = thread_cpu_ms();
        game.step();
        cpu += thread_cpu_ms() - c0;
        state.PauseTiming();
        game.canvas().attach(nullptr);
        state.ResumeTiming();
    }
    state.counters["frame_cpu_ms"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstFrameOfARoom)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
