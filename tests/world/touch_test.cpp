/*
 * Puts blocks, hazards, pickups and gates right on the runner, steps the game frame by frame, and
 * checks hp, points, sounds and which objects are left. The fixture starts the run, and each test
 * then places its objects and steps. A harmful touch lowers hp in one step and the death is set in
 * the next, so tests that need a dead runner step once more before going on.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "control/control.h"
#include "world/spawn.h"
#include "world/block.h"
#include "world/ind_points.h"
#include "world/killall.h"
#include "world/noseenemy.h"
#include "world/opieces.h"
#include "world/player.h"
#include "world/pointwall.h"

namespace {
struct Touches : ::testing::Test {
    Touches() {
        run.press();
        run.run_to(10);  // the run has started; the cat is rising
        run.release();
    }
    GameRun run{"testlevel"};
    control& c() { return run.the<control>(); }
    player& p() { return run.the<player>(); }
    // A stone block right on the runner.
    block* stone_at_runner() {
        block* b = run.game.create<block>(p().x, p().y);
        b->type = 0;
        b->typerial = "stone";
        // Both fields are set after create has returned, so the sprite rule is applied last, when
        // it can see them.
        b->apply_sprite_rule();
        return b;
    }
};
}  // namespace

TEST_F(Touches, AHarmfulTouchLandsInHpAndTheDeathFollowsInTheNextUpdate) {
    c().gamespeed = 0;
    stone_at_runner();
    // The stone and this hazard each take one hit point in the same step: 1 - 1 - 1 = -1.
    run.game.create<killall>(p().x, p().y)->type = 0;
    run.step();
    // Both touched in one frame: hp went to -1, the runner is not dead yet.
    EXPECT_EQ(p().hp, -1);
    EXPECT_EQ(p().dead, 0);
    run.step();
    EXPECT_EQ(p().dead, 1);
    EXPECT_EQ(run.count_log("sound", "sfx_death"), 1);
}

TEST_F(Touches, APickupTouchedInTheFatalFrameIsStillCollectedAndADeadRunnerCollectsNothing) {
    stone_at_runner();
    run.game.create<ind_points>(p().x, p().y)->type = 1;
    run.step();
    EXPECT_EQ(run.g().points, 5);
    EXPECT_EQ(c().sausages, 1);
    run.step();
    ASSERT_EQ(p().dead, 1);
    ind_points* later = run.game.create<ind_points>(p().x, p().y);
    later->type = 0;
    // The id is kept because a collected pickup would be destroyed in the step, leaving the
    // pointer unusable.
    const int later_id = later->id();
    run.step();
    EXPECT_TRUE(run.alive(later_id));
    EXPECT_EQ(run.g().points, 5);
}

TEST_F(Touches, UnderTheCactusBlocksBreakForTwoPointsAndLeaveTheirGate) {
    c().powerup = 3;
    const int b = stone_at_runner()->id();
    // Counted once the stone is in place, so a gate that came with it is included and must outlast
    // the break.
    const int gates = run.game.count<pointwall>();
    run.step();
    EXPECT_FALSE(run.alive(b));
    EXPECT_EQ(run.game.count<opieces>(), 4);
    EXPECT_EQ(run.g().points, 2);
    EXPECT_EQ(p().hp, 1);
    EXPECT_EQ(run.game.count<pointwall>(), gates);
    EXPECT_EQ(run.count_log("sound", "sfx_break01"), 1);
}

TEST_F(Touches, AGateGivesALiveRunnerOnePointAndIsUsedUpByADeadOne) {
    c().gamespeed = 0;
    const int gate = run.game.create<pointwall>(p().x, p().y)->id();
    run.step();
    EXPECT_FALSE(run.alive(gate));
    EXPECT_EQ(run.g().points, 1);
    EXPECT_EQ(run.count_log("sound", "sfx_point01"), 1);
    // Setting hp to 0 by hand brings on the death in the next step without any touch.
    p().hp = 0;
    run.step();
    ASSERT_EQ(p().dead, 1);
    const int second = run.game.create<pointwall>(p().x, p().y)->id();
    run.step();
    EXPECT_FALSE(run.alive(second));
    EXPECT_EQ(run.g().points, 1);
}

TEST_F(Touches, BlocksThatTouchAndHazardsOnBlocksGiveWay) {
    c().gamespeed = 0;
    const int first = run.game.create<block>(1000, kSpawnY)->id();
    const int second = run.game.create<block>(1010, kSpawnY)->id();
    const int spike = run.game.create<killall>(1000, kSpawnY)->id();
    run.step();
    // The first block's touch is handled first and it goes; the second then touches nothing.
    EXPECT_FALSE(run.alive(first));
    EXPECT_TRUE(run.alive(second));
    EXPECT_FALSE(run.alive(spike));
}

TEST_F(Touches, TheBurrowingEnemyCountsOnlyWhileTheRunnerHasItsHitPoint) {
    c().gamespeed = 0;
    // With hp already 0, a touch that counted would show as -1.
    p().hp = 0;
    run.game.create<noseenemy>(p().x, p().y);
    run.step();
    EXPECT_EQ(p().hp, 0);
    EXPECT_EQ(run.g().noseguy, 0);
}
