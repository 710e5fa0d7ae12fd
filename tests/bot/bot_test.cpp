#include <gtest/gtest.h>

#include "bot/bot.h"
#include "control/control.h"
#include "fixture.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"
#include "world/player.h"

// Worn over the head, the hat of time slows the world every second until it runs backwards and
// shrinks the jump with it: a bot that plans at today's pace mistimes its jumps as the world
// slows, and one that knows the clock lives at least until the world stands still.
TEST(Bot, WithTheHatOfTimeItLivesUntilTheWorldStandsStill) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        GameRun run("testlevel", {1280, 720, false}, seed);
        ASSERT_TRUE(grant_hat(run.g(), kHatOfTime));
        HatRecord hat;
        hat_stats(kHatOfTime, hat);
        run.g().equippeditem = kHatOfTime;
        run.g().equippedhat = hat.itemsprite;
        run.g().activehat = hat.showears;  // on over the head, as the wardrobe puts it
        Bot bot;
        control& c = run.the<control>();
        for (int f = 0; f < 2000 && !(c.isgamesactiavated == 1 && c.gamespeed <= 0); ++f) {
            bot.before_frame(run.game);
            run.step();
            ASSERT_EQ(run.the<player>().dead, 0) << "seed " << seed << " at " << c.seconds << " seconds";
        }
        EXPECT_LE(c.gamespeed, 0) << seed;
        EXPECT_EQ(run.the<player>().jump, 13 - c.seconds / 4) << seed;  // the rule the bot planned by
    }
}
