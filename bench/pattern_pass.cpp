// Which designed patterns the bot gets through alone, and in how many of three seeds: at the
// ordinary world speed 5, and with the world held at 7 (the cactus's speed, here without its
// power) and at 2 with the fat cat's look and jump (the fat power's). A tool for tuning the
// obstacle boxes and the bot. Prints one row per pattern.
#include <cstdio>
#include <string>

#include "boot/session.h"
#include "control/assembled_game.h"
#include "bot/pattern_trial.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "control/control.h"
#include "world/player.h"

namespace {
constexpr int kHatOfTime = 20;  // with it worn and not layered, the controller leaves speed and jump alone

struct Held {
    double speed, jump, powerup;  // speed 0: not held
};

bool bot_passes(const engine::Atlas& atlas, int number, std::uint64_t seed, const Held& held) {
    std::string error;
    auto whole = AssembledGame::assemble({atlas, nullptr, {}, seed, "testlevel"}, error);
    engine::Game& game = whole->game();
    Session& session = whole->session();
    game.log().set_keep(false);
    session.start();
    if (held.speed <= 0) return bot_passes_pattern(game, number);
    return bot_passes_pattern(game, number, [&](engine::Game& g) {
        control* c = g.first<control>();
        player* p = g.first<player>();
        if (!c || !p || c->isgamesactiavated == 0) return;
        session.globals().equippeditem = kHatOfTime;  // the save file read at boot has none
        c->gamespeed = held.speed;
        // The owl's flight is kept (the controller would switch to it), any other pickup's
        // power is taken back at once.
        if (c->powerup == 4)
            p->controltype = "taptofly";
        else
            c->powerup = held.powerup;
        c->seconds = 0;  // blocks keep appearing at the spawn line
        p->jump = held.jump;
    });
}
}  // namespace

int main() {
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const Held conditions[] = {{0, 0, 0}, {7, 12, 0}, {2, 7, 10}};
    std::printf("| pattern | speed 5 | speed 7 | speed 2, fat |\n|---|---|---|---|\n");
    int all[3] = {};
    for (int n = 0; n <= 25; ++n) {
        std::printf("| %d |", n);
        for (int k = 0; k < 3; ++k) {
            int passed = 0;
            for (std::uint64_t seed = 1; seed <= 3; ++seed) passed += bot_passes(atlas, n, seed, conditions[k]);
            all[k] += passed > 0;
            std::printf(" %d |", passed);
        }
        std::printf("\n");
    }
    std::printf("patterns passed at least once (of 26): speed 5 %d, speed 7 %d, speed 2 fat %d\n", all[0], all[1],
                all[2]);
    return 0;
}
