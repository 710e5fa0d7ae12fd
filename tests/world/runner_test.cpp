#include <gtest/gtest.h>

#include <vector>

#include "engine/services.h"
#include "fixture.h"
#include "recording_renderer.h"
#include "control/control.h"
#include "control/rooms.h"
#include "world/solid_32.h"
#include "world/odust.h"
#include "world/oparticle.h"
#include "world/player.h"

namespace {
struct Runner : ::testing::Test {
    GameRun run{"testlevel"};
    control& c() { return run.the<control>(); }
    player& p() { return run.the<player>(); }
    // Starts the run with a held touch and lets the first jump begin.
    void start_run() {
        run.press();
        run.run_to(10);
    }
};
}  // namespace

TEST_F(Runner, StandsOnTheGroundUntilTheRunStarts) {
    run.run_to(9);
    EXPECT_DOUBLE_EQ(p().y, player::kStartY);
    EXPECT_EQ(p().action, "idle");
    EXPECT_EQ(p().box().bottom, kGroundTop);
    EXPECT_EQ(run.count_log("sound", "sfx_fall01"), 0);
    EXPECT_EQ(run.game.count<odust>(), 0);
}

TEST_F(Runner, LettingGoCutsAFastRiseToAThird) {
    start_run();
    EXPECT_DOUBLE_EQ(p().vsp, -12 + 0.3);
    struct Case {
        double vsp_before, vsp_after;
    };
    // Rising faster than 4 is cut to 4; slower, or falling, is left alone (gravity still adds).
    for (const Case& k : {Case{-9, -4 + 0.3}, Case{-3, -3 + 0.3}, Case{2, 2 + 0.3}}) {
        run.release();
        p().y = 500;
        p().vsp = k.vsp_before;
        run.step();
        EXPECT_DOUBLE_EQ(p().vsp, k.vsp_after) << k.vsp_before;
    }
}

TEST_F(Runner, HoldingJumpsAgainTheFrameAfterEachLanding) {
    start_run();
    std::int64_t landed = -1;
    for (int i = 0; i < 200 && landed < 0; ++i) {
        run.step();
        if (run.count_log("sound", "sfx_fall01") == 1) landed = run.game.frame();
    }
    ASSERT_GT(landed, 0);
    EXPECT_EQ(run.game.count<odust>(), 2);
    run.step();
    EXPECT_EQ(run.count_log("sound", "sfx_jump01"), 2);
    EXPECT_LT(p().vsp, 0);
}

TEST_F(Runner, GravityStopsAddingAtTheCap) {
    start_run();
    p().y = 100;
    p().vsp = 9.9;
    run.step();
    EXPECT_NEAR(p().vsp, 10.2, 1e-9);
    run.step();
    EXPECT_NEAR(p().vsp, 10.2, 1e-9);
}

TEST_F(Runner, TheOwlFlapsOnlyBelowItsLine) {
    start_run();
    run.release();
    c().powerup = 4;
    run.step();
    ASSERT_EQ(p().controltype, "taptofly");
    struct Case {
        double y;
        bool flaps;
    };
    for (const Case& k : {Case{350, false}, Case{349, false}, Case{351, true}, Case{600, true}}) {
        p().y = k.y;
        p().vsp = 1;
        const int flaps = run.count_log("sound", "");
        run.press();
        run.step();
        run.release();
        run.step();
        const bool flapped = run.count_log("sound", "") > flaps && p().action == "jump";
        EXPECT_EQ(flapped, k.flaps) << k.y;
        if (k.flaps) {
            EXPECT_LT(p().y, k.y);
        }
    }
}

TEST_F(Runner, TwoHarmfulTouchesMakeOneDeathInTheNextUpdate) {
    start_run();
    c().powerup = 3;
    p().blink = 1;
    p().hp = -1;
    run.step();
    EXPECT_EQ(p().dead, 1);
    EXPECT_EQ(c().powerup, 0);
    EXPECT_EQ(run.game.count<oparticle>(), 1);
    EXPECT_EQ(run.count_log("sound", "sfx_death"), 1);
    EXPECT_EQ(run.count_log("sound", "sfx_death_meow"), 1);
    run.step();
    EXPECT_EQ(p().blink, 0);  // a slow blink ends with the power
    EXPECT_EQ(run.count_log("sound", "sfx_death"), 1);
    EXPECT_EQ(p().sprite, run.game.atlas().sprite("s_player_jump"));
    // The body spins down through the ground and out of the room, where the run's end takes it
    // away; the world stands still.
    const int id = p().id();
    double lowest = 0;
    for (int i = 0; i < 300 && run.alive(id); ++i) {
        lowest = p().box().top;
        run.step();
    }
    EXPECT_FALSE(run.alive(id));
    EXPECT_LE(lowest, kRoomHeight);  // it went the frame its box left the room
    EXPECT_EQ(c().gamespeed, 0);
}

TEST_F(Runner, TheBareHeadIsDrawnAtFullAlphaOnlyWithoutAPower) {
    RecordingRenderer spy;
    run.game.canvas().attach(&spy);
    const int ears = run.game.atlas().sprite("s_player_nohat")->image;
    start_run();
    p().blink = 2;
    p().alpha = 0.5;
    run.step();
    EXPECT_EQ(spy.count(ears), 1);
    for (const auto& call : spy.images)
        if (call.image == ears) {
            EXPECT_EQ(call.alpha, 1);
        }
    c().powerup = 3;
    run.step();
    EXPECT_EQ(spy.count(ears), 0);
    run.game.canvas().attach(nullptr);
}

// The worn hat is drawn by its layering mode over the plain cat, with the body's frame and turn:
// the hat alone for mode 1, the bare head and then the hat for mode 2; nothing over a power's
// body; and it tumbles with the dead cat.
TEST_F(Runner, TheWornHatSitsOnTheCatByItsLayering) {
    struct Case {
        double hat, sprite, mode;
    };
    const Case cases[] = {{9, 111, 1}, {6, 118, 2}};
    for (const Case& k : cases) {
        GameRun fresh{"testlevel"};
        fresh.g().equippeditem = k.hat;
        fresh.g().equippedhat = k.sprite;
        fresh.g().activehat = k.mode;
        RecordingRenderer spy;
        fresh.game.canvas().attach(&spy);
        const engine::Sprite* hat = fresh.game.atlas().sprite(static_cast<int>(k.sprite));
        ASSERT_TRUE(hat) << "overlay " << k.sprite;
        const int ears = fresh.game.atlas().sprite("s_player_nohat")->image;
        fresh.press();
        fresh.run_to(80);  // walking by now
        fresh.release();
        for (int f = 0; f < 40; ++f) {
            fresh.step();
            const player& p = fresh.the<player>();
            ASSERT_EQ(spy.count(hat->image), 1) << k.hat;
            EXPECT_EQ(spy.count(ears), k.mode == 2 ? 1 : 0) << k.hat;
            for (const auto& call : spy.images)
                if (call.image == hat->image) {
                    EXPECT_EQ(call.sx, hat->wrap(p.frame) * hat->frame_width * hat->density) << "frame " << f;
                }
        }
        fresh.game.first<control>()->powerup = 4;
        fresh.step();
        EXPECT_EQ(spy.count(hat->image), 0) << "nothing over a power's body";
        fresh.game.first<control>()->powerup = 0;
        fresh.the<player>().hp = 0;
        for (int f = 0; f < 30; ++f) fresh.step();
        ASSERT_TRUE(fresh.game.exists<player>());
        ASSERT_EQ(spy.count(hat->image), 1);
        for (const auto& call : spy.images)
            if (call.image == hat->image) {
                EXPECT_EQ(call.angle, fresh.the<player>().angle) << "the hat tumbles with the cat";
                EXPECT_GT(call.angle, 0);
            }
        fresh.game.canvas().attach(nullptr);
    }
}
