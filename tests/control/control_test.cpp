/*
 * Checks the rules that drive a run: difficulty, the warning blink, powers, the clock, and the
 * speed and jump they set. The first two tests call the rule functions directly. The others run a
 * game, often write the controller's or player's fields by hand, step one frame and read what that
 * frame made of them. Frame numbers matter throughout, because a held touch starts the run at
 * frame 10 and the clock ticks 60 frames later.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "control/control.h"
#include "run/run_rules.h"
#include "world/player.h"

TEST(Difficulty, BoundsKeepThePreviousValue) {
    struct Case {
        double seconds, before, after;
    };
    // Exactly on a bound no band applies and the old value stays: 9 seconds turns 0 into 1, yet 15
    // seconds leaves a 0 at 0, and 8 seconds leaves a 3 at 3.
    const Case cases[] = {
        {0, 0, 0},  {7, 0, 0},   {8, 0, 0},   {9, 0, 1},    {15, 1, 1}, {16, 1, 2}, {30, 2, 2},
        {31, 2, 3}, {120, 3, 3}, {121, 3, 4}, {5000, 4, 4}, {8, 3, 3},  {15, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(difficulty_for(c.seconds, c.before), c.after) << c.seconds;
}

TEST(PowerBlink, EachPowerBlinksSlowThenFastBeforeItEnds) {
    struct Case {
        double powerup, duration;
        int slow_from, fast_from;
    };
    // Power 3 lasts 10 counts: no blink for 0 to 5, slow (1) at 6 and 7, fast (2) at 8 and 9.
    const Case cases[] = {{3, 10, 6, 8}, {4, 15, 8, 12}, {10, 12, 7, 10}};
    for (const Case& c : cases) {
        double blink = 0;
        for (int count = 0; count < c.duration; ++count) {
            // The result is fed back in as the previous blink, so the function is tested over a
            // whole power and not from a fresh state at each count.
            blink = warning_blink(c.powerup, count, c.duration, blink);
            const double want = count >= c.fast_from ? 2 : count >= c.slow_from ? 1 : 0;
            EXPECT_EQ(blink, want) << "power " << c.powerup << " at " << count;
        }
    }
    // With the power gone a slow blink is cleared and a fast one stays.
    EXPECT_EQ(warning_blink(0, 7, 0, 1), 0);
    EXPECT_EQ(warning_blink(0, 9, 0, 2), 2);
}

// Each test gets its own game in the run room. The helpers look the instance up again on each
// call, so no reference is kept across frames.
struct RunRoom : ::testing::Test {
    GameRun run{"testlevel"};
    control& c() { return run.the<control>(); }
    player& p() { return run.the<player>(); }
};

TEST_F(RunRoom, AHeldTouchStartsTheRunOnTheFrameItCanStart) {
    run.press();  // held from frame 1, the run room's first frame
    run.run_to(9);
    EXPECT_EQ(c().isgamesactiavated, 0);
    EXPECT_EQ(c().gamespeed, 0);
    EXPECT_EQ(run.count_log("sound", "sfx_jump01"), 0);
    run.run_to(10);
    EXPECT_EQ(c().canstart, 1);
    EXPECT_EQ(c().isgamesactiavated, 1);
    EXPECT_EQ(c().timer(0), 5);   // the first pattern step
    EXPECT_EQ(c().timer(1), 60);  // the clock
    EXPECT_EQ(run.count_log("sound", "msc_running_theme"), 1);
    EXPECT_EQ(run.count_log("sound", "sfx_jump01"), 1);
    // The clock was armed with 60 at frame 10, so it ticks at frames 70, 130 and 190, which makes
    // 3 seconds.
    run.run_to(10 + 60 * 3);
    EXPECT_EQ(c().seconds, 3);
    EXPECT_EQ(run.g().points, 0);
}

TEST_F(RunRoom, FiveSausagesMakeTheRunnerFatWithoutResettingTheCount) {
    run.press();
    run.run_to(12);
    c().powerup = 3;
    // 7 is where the fat power, 12 counts long, starts its slow blink; that is why blink is 1
    // after a single step.
    c().pcounter = 7;
    c().sausages = 5;
    run.step();
    EXPECT_EQ(c().powerup, 10);
    EXPECT_EQ(c().sausages, 0);
    EXPECT_EQ(c().pcounter, 7);  // the count runs on: the fat power is already blinking
    EXPECT_EQ(p().blink, 1);
    EXPECT_EQ(p().powerupped, 1);
    EXPECT_EQ(c().gamespeed, 2);
    EXPECT_EQ(p().jump, 7);
    // An owl power in its last ticks: the fat power ends in the frame it began.
    c().powerup = 4;
    // 13 is still within the owl power's 15 counts but past the fat power's 12, so the carried
    // count ends the new power at once.
    c().pcounter = 13;
    c().sausages = 5;
    run.step();
    EXPECT_EQ(c().powerup, 0);
    EXPECT_EQ(c().pcounter, 0);
    EXPECT_EQ(c().sausages, 0);
}

TEST_F(RunRoom, PowersSetSpeedJumpAndControlAndEndAtTheirLength) {
    run.press();
    run.run_to(12);
    struct Case {
        double powerup, speed, jump;
        const char* control;
    };
    const Case cases[] = {
        {3, 7, 12, "taptojap"}, {4, 5, 12, "taptofly"}, {10, 2, 7, "taptojap"}, {0, 5, 12, "taptojap"}};
    for (const Case& k : cases) {
        c().powerup = k.powerup;
        // The count goes back to 0 so that no power reaches its end during the step that is being
        // measured.
        c().pcounter = 0;
        run.step();
        EXPECT_EQ(c().gamespeed, k.speed) << k.powerup;
        EXPECT_EQ(p().jump, k.jump) << k.powerup;
        EXPECT_EQ(p().controltype, k.control) << k.powerup;
    }
    c().powerup = 4;
    // 15 is the full length of power 4, so this step must end it and clear the blink and the tilt
    // set below.
    c().pcounter = 15;
    p().angle = 30;
    p().blink = 2;
    run.step();
    EXPECT_EQ(c().powerup, 0);
    EXPECT_EQ(c().pcounter, 0);
    EXPECT_EQ(p().blink, 0);
    // Set back to 0; the flight control of this last frame may tilt it by one step again.
    EXPECT_LE(p().angle, 0.5);
}

TEST_F(RunRoom, HatTwentySlowsTheWorldUntilItRunsBackwards) {
    // The hat is set in the globals before the first frame runs, so the controller and player see
    // it from the start.
    run.g().equippeditem = 20;
    run.g().activehat = 1;
    run.g().equippedhat = 90;
    run.run_to(3);
    EXPECT_EQ(c().gamespeed, 5);  // before the first touch the world already moves
    EXPECT_EQ(p().jump, 13);
    struct Case {
        double seconds, speed, jump;
    };
    // Speed is 5 - seconds / 1.5 and jump is 13 - seconds / 4. At 4 seconds that gives about 2.33
    // and 12, at 8 about -0.33 and 11, so the world already runs backwards; at 52 the jump reaches
    // 0.
    for (const Case& k : {Case{4, 5 - 4 / 1.5, 12}, Case{8, 5 - 8 / 1.5, 11}, Case{52, 5 - 52 / 1.5, 0}}) {
        c().seconds = k.seconds;
        run.step();
        EXPECT_DOUBLE_EQ(c().gamespeed, k.speed);
        EXPECT_DOUBLE_EQ(p().jump, k.jump);
    }
    EXPECT_LT(c().gamespeed, 0);
    // Sausages never turn into the fat power under this hat.
    c().sausages = 5;
    run.step();
    EXPECT_EQ(c().powerup, 0);
    EXPECT_EQ(c().sausages, 5);
}

TEST_F(RunRoom, TheClockArmedBeforeTheDeathStillTicksOnceAndNotAgain) {
    run.press();
    run.run_to(10 + 30);
    // Half way through the first second: the timer armed at frame 10 has 30 frames left and fires
    // at frame 70, after the death.
    p().hp = 0;
    run.run_to(10 + 60);
    EXPECT_EQ(p().dead, 1);
    EXPECT_EQ(c().seconds, 1);
    EXPECT_EQ(c().gamespeed, 0);
    run.run_to(10 + 60 * 4);
    EXPECT_EQ(c().seconds, 1);
    // -1 shows that the last tick did not arm the timer again.
    EXPECT_EQ(c().timer(1), -1);
}

TEST(OtherRooms, TheWorldKeepsItsSpeedAndTheBackKeyAsksToLeave) {
    GameRun run("rm_menu");
    run.run_to(30);
    control& c = run.the<control>();
    EXPECT_EQ(c.gamespeed, 5);
    EXPECT_EQ(c.gameworldspeedgrass, -5 * 30);  // 30 frames in the title: frames 1 to 30
    EXPECT_EQ(c.difficulty, 0);
    run.game.input().back_key();
    run.step();
    EXPECT_EQ(c.triggerme, 2);
    EXPECT_EQ(run.count_log("dialog", ""), 1);
    // The reply carries the id kept in msg. A no leaves the game running, and the yes sent next
    // ends it.
    run.game.post_reply({engine::AsyncReply::Kind::question, static_cast<int>(c.msg), false, {}, {}, false, 0, 0});
    run.step();
    EXPECT_FALSE(run.game.ended());
    run.game.post_reply({engine::AsyncReply::Kind::question, static_cast<int>(c.msg), true, {}, {}, false, 0, 0});
    run.step();
    EXPECT_TRUE(run.game.ended());
}
