// Which designed patterns the bot gets through alone at world speed 5, and in how many of three
// seeds: a tool for tuning the obstacle boxes and the bot. Prints one row per pattern.
#include <cstdio>
#include <string>

#include "boot/session.h"
#include "bot/pattern_trial.h"
#include "engine/atlas.h"
#include "engine/game.h"

namespace {
bool bot_passes(const engine::Atlas& atlas, int number, std::uint64_t seed) {
    engine::Game game(atlas, seed);
    game.log().set_keep(false);
    Session session(game, "testlevel");
    session.start();
    return bot_passes_pattern(game, number);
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
