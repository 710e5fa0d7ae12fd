#include <gtest/gtest.h>

#include <string>

#include "bot/pattern_trial.h"
#include "fixture.h"

// Every designed pattern can be passed alive at world speed 5 without a power: the bot finds a
// way through each, in one of three seeds at least.
TEST(Passability, TheBotPassesTheDesignedPatterns) {
    std::string failed;
    for (int n = 0; n <= 25; ++n) {
        bool passed = false;
        for (std::uint64_t seed = 1; seed <= 3 && !passed; ++seed) {
            GameRun run("testlevel", {1280, 720, false}, seed);
            run.game.log().set_keep(false);
            passed = bot_passes_pattern(run.game, n);
        }
        if (!passed) failed += " " + std::to_string(n);
    }
    EXPECT_EQ(failed, "") << "patterns the bot does not pass at speed 5:" << failed;
}
