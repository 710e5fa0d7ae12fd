#include <benchmark/benchmark.h>

#include <string>

#include "boot/session.h"
#include "engine/atlas.h"
#include "engine/game.h"

// One frame of the run room with a held touch: the cat jumping again and again, its dust, the
// clock and the backdrop, with nothing drawn (as headless).
static void BM_RunRoomFrame(benchmark::State& state) {
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Game game(atlas, 1);
    Session session(game, "testlevel");
    session.start();
    game.input().touch_down(400, 300);
    for (int i = 0; i < 100; ++i) game.step();
    for (auto _ : state) game.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunRoomFrame);

BENCHMARK_MAIN();
