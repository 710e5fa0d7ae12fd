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

// Nothing moves in a run that waits after a return, so a bot that only jumps when something
// comes would wait for ever: it taps to go on, as a player would, even with a jump held.
TEST(Bot, ARunWaitingAfterAReturnGoesOnAtItsTap) {
    GameRun run("testlevel");
    Bot bot;
    auto frames = [&](int n) {
        for (int f = 0; f < n; ++f) {
            bot.before_frame(run.game);
            run.step();
        }
    };
    frames(200);
    for (const bool jumping : {false, true}) {
        // The window goes while the bot holds a jump, or while it holds none.
        for (int f = 0; f < 600 && run.game.input().held() != jumping; ++f) frames(1);
        ASSERT_EQ(run.game.input().held(), jumping);
        run.game.input().came_back();
        frames(1);
        ASSERT_TRUE(run.game.held()) << jumping;
        frames(4);
        EXPECT_FALSE(run.game.held()) << jumping;
    }
}
