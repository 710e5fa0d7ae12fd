// Which designed patterns the bot gets through alone at world speed 5, and in how many of three
// seeds: a tool for tuning the obstacle boxes and the bot. Prints one row per pattern.
#include <cstdio>
#include <string>

#include "boot/session.h"
#include "bot/bot.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "run/control.h"
#include "world/player.h"

namespace {
// Plays one pattern from the run's first firing and stops the scheduler once it is done; true
// when the runner is alive after everything it placed has scrolled past.
bool bot_passes(const engine::Atlas& atlas, int number, std::uint64_t seed) {
    engine::Game game(atlas, seed);
    Session session(game, "testlevel");
    session.start();
    Bot bot;
    auto frame = [&] {
        bot.before_frame(game);
        game.step();
    };
    while (game.frames_run() <= 14) frame();
    control& c = *game.first<control>();
    c.chunk = number;
    c.pause = 0;
    std::int64_t done = -1;
    for (int f = 0; f < 3000; ++f) {
        frame();
        const player* p = game.first<player>();
        if (!p || p->dead == 1) return false;
        if (done < 0 && c.pause == 1) {
            done = game.frame();
            c.arm(0, 0);  // no next pattern
        }
        if (done >= 0 && game.frame() > done + 500) return true;
    }
    return false;
}
}  // namespace

int main() {
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::printf("| pattern | seeds passed (of 3) |\n|---|---|\n");
    int all = 0;
    for (int n = 0; n <= 25; ++n) {
        int passed = 0;
        for (std::uint64_t seed = 1; seed <= 3; ++seed) passed += bot_passes(atlas, n, seed);
        all += passed > 0;
        std::printf("| %d | %d |\n", n, passed);
    }
    std::printf("patterns passed at least once: %d of 26\n", all);
    return 0;
}
