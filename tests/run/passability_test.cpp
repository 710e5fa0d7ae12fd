#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bot/bot.h"
#include "fixture.h"
#include "run/control.h"
#include "world/player.h"

namespace {
// Plays one designed pattern alone from the run's first firing at world speed 5, the bot at the
// touch point, and stops the scheduler once the pattern is done. True when the runner is alive
// after everything the pattern placed has scrolled past.
bool bot_passes(int number, std::uint64_t seed) {
    GameRun run("testlevel", {1280, 720, false}, seed);
    run.game.log().set_keep(false);
    Bot bot;
    auto frame = [&] {
        bot.before_frame(run.game);
        run.step();
    };
    while (run.game.frames_run() <= 14) frame();
    control& c = run.the<control>();
    c.chunk = number;
    c.pause = 0;
    std::int64_t done = -1;
    for (int f = 0; f < 3000; ++f) {
        frame();
        if (!run.game.exists<player>() || run.the<player>().dead == 1) return false;
        if (done < 0 && c.pause == 1) {
            done = run.game.frame();
            c.arm(0, 0);  // no next pattern
        }
        if (done >= 0 && run.game.frame() > done + 500) return true;
    }
    return false;
}
}  // namespace

// Every designed pattern must be passable; the bot finds the way through all but the one it
// cannot plan yet (pattern 17), and no other may join it.
TEST(Passability, TheBotPassesTheDesignedPatterns) {
    const std::set<int> not_yet{17};
    std::string failed;
    for (int n = 0; n <= 25; ++n) {
        bool passed = false;
        for (std::uint64_t seed = 1; seed <= 3 && !passed; ++seed) passed = bot_passes(n, seed);
        if (!passed && !not_yet.count(n)) failed += " " + std::to_string(n);
    }
    EXPECT_EQ(failed, "") << "patterns the bot no longer passes at speed 5:" << failed;
}
