#include <benchmark/benchmark.h>

#include <string>

#include "boot/session.h"
#include "control/assembled_game.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "control/control.h"
#include "world/block.h"
#include "world/ind_points.h"
#include "world/oghost.h"

namespace {
bool load_assets(engine::Atlas& atlas, benchmark::State& state) {
    std::string error;
    if (atlas.load_file(WD_BENCH_ASSETS, error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}
}  // namespace

// One frame of the run room with a held touch, nothing drawn (as headless): the cat jumps again
// and again until the first obstacle it meets ends the run; most frames are then the world
// standing still around the falling cat, as in the headless figure of bench/run.sh.
static void BM_RunRoomFrame(benchmark::State& state) {
    engine::Atlas atlas;
    if (!load_assets(atlas, state)) return;
    std::string error;
    auto whole = AssembledGame::assemble({atlas, nullptr, {}, 1, "testlevel"}, error);
    engine::Game& game = whole->game();
    Session& session = whole->session();
    session.start();
    game.input().touch_down(400, 300);
    for (int i = 0; i < 100; ++i) game.step();
    for (auto _ : state) game.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunRoomFrame);

// A crowded run room: 2,000 blocks, pickups and ghosts spread over the room, all scrolling and
// all tested against the runner and each other through the touch phase's sweep. The world
// creeps at 1 px a frame (the hat of time holds the speed where the fixture sets it), blocks
// stand on a grid away from the runner's path, since blocks that overlap remove each other.
static void BM_Crowd2000(benchmark::State& state) {
    engine::Atlas atlas;
    if (!load_assets(atlas, state)) return;
    std::string error;
    auto whole = AssembledGame::assemble({atlas, nullptr, {}, 1, "testlevel"}, error);
    engine::Game& game = whole->game();
    Session& session = whole->session();
    session.start();
    session.globals().equippeditem = 20;  // after the boot has read the save file, which has none
    game.input().touch_down(400, 300);
    for (int i = 0; i < 20; ++i) game.step();
    game.first<control>()->gamespeed = 1;
    engine::Random r(3);
    for (int col = 0; col < 10; ++col)
        for (double y : {100.0, 230.0, 360.0, 490.0, 900.0, 1030.0, 1160.0, 20.0, 1250.0, 1270.0})
            game.create<block>(700 + 130 * col, y)->type = r.integer(8);
    // About 2,000 live objects in all: 100 blocks, 1,400 pickups, 250 ghosts and their gates.
    auto refill = [&] {
        while (game.count<ind_points>() < 1400) game.create<ind_points>(700 + r.real(1300), 100 + r.real(500));
        while (game.count<oghost>() < 250) game.create<oghost>(700 + r.real(1300), 600 + r.real(50));
    };
    refill();
    for (auto _ : state) {
        game.step();
        state.PauseTiming();
        refill();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(game.instances().size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Crowd2000);

BENCHMARK_MAIN();
