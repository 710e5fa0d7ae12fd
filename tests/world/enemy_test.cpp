#include <gtest/gtest.h>

#include "fixture.h"
#include "control/control.h"
#include "world/spawn.h"
#include "world/ind_points.h"
#include "world/noseenemy.h"
#include "world/oballoon.h"
#include "world/ocheater.h"
#include "world/oflyctus.h"
#include "world/oghost.h"
#include "world/player.h"

namespace {
struct Enemies : ::testing::Test {
    Enemies() {
        run.run_to(12);  // the runner stands; the world is still
        c().gamespeed = 0;
    }
    GameRun run{"testlevel"};
    control& c() { return run.the<control>(); }
    player& p() { return run.the<player>(); }
    // Moves an enemy so that its box lies `gap` pixels right of the runner's.
    void place_right_of_runner(engine::Instance& e, double gap) { e.x += p().box().right + gap - e.box().left; }
};
}  // namespace

TEST_F(Enemies, TheBurrowingEnemyRisesOnceWhenTheRunnerIsNearAndStaysUp) {
    noseenemy* e = create_ins<noseenemy>(run.game, 0, 0);
    place_right_of_runner(*e, 160);
    run.step();
    EXPECT_EQ(e->rise, 0);
    EXPECT_EQ(e->y, 735);
    place_right_of_runner(*e, 140);
    for (int i = 0; i < 30; ++i) run.step();
    EXPECT_EQ(e->y, 639);
    place_right_of_runner(*e, 400);  // out of reach: it stays up
    run.step();
    EXPECT_EQ(e->y, 639);
}

TEST_F(Enemies, TheWingedBurrowerFliesOffForGood) {
    noseenemy* e = create_ins<noseenemy>(run.game, 0, 0);
    e->type = 1;
    place_right_of_runner(*e, 100);
    run.step();
    EXPECT_EQ(e->y, 735 - 12);
    run.step();
    EXPECT_EQ(e->y, 735 - 22);
    const int id = e->id();
    for (int i = 0; i < 200 && run.alive(id); ++i) run.step();
    EXPECT_FALSE(run.alive(id));  // it left the room at the top
}

TEST_F(Enemies, TheBalloonCactusDropsOnceAndLands) {
    oflyctus* e = create_ins<oflyctus>(run.game, 0, 0);
    EXPECT_EQ(e->y, 435);
    for (int i = 0; i < 120; ++i) run.step();
    EXPECT_NEAR(e->y, 448, 1.5);  // hovering
    // The distance is between the boxes, across and down: placed just beyond 200 it hangs on,
    // just within it drops.
    auto place_at_distance = [&](double want) {
        place_right_of_runner(*e, 400);
        while (e->distance_to(p()) > want) e->x -= 0.25;
    };
    place_at_distance(203);
    run.step();
    EXPECT_EQ(e->rise, 0);
    place_at_distance(197);
    const double x_then = e->x, y_then = e->y;
    run.step();
    ASSERT_EQ(run.game.count<oballoon>(), 1);
    EXPECT_EQ(run.the<oballoon>().x, x_then);
    EXPECT_NEAR(run.the<oballoon>().y, y_then, 1);
    EXPECT_EQ(e->rise, 1);
    for (int i = 0; i < 200; ++i) run.step();
    EXPECT_EQ(run.game.count<oballoon>(), 0);  // drifted out of the room, ever faster
    EXPECT_EQ(e->sprite, run.game.atlas().sprite("s_flyctus_stand"));
    EXPECT_EQ(e->vsp, 0);
    EXPECT_NEAR(e->box().bottom, 767, 1);
}

TEST_F(Enemies, ThePunchingEnemyBringsACoinAndPunchesOnlyALowerRunner) {
    ocheater* e = create_ins<ocheater>(run.game, 0, 0);
    EXPECT_EQ(e->y, 635);
    ASSERT_EQ(run.game.count<ind_points>(), 1);
    EXPECT_EQ(run.the<ind_points>().y, 685);
    // Above it and near: it realises, and stays waiting.
    p().y = 500;
    p().vsp = -20;
    e->x = p().x;
    run.step();
    EXPECT_EQ(e->rise, 0);
    // Below it and within reach: the punch, then laughter for good.
    p().y = 711;
    p().vsp = 0;
    place_right_of_runner(*e, 30);
    run.step();
    EXPECT_EQ(e->rise, 1);
    EXPECT_EQ(e->sprite, run.game.atlas().sprite("s_cheater_punch"));
    for (int i = 0; i < 60; ++i) run.step();
    EXPECT_EQ(e->rise, 2);
    EXPECT_EQ(e->sprite, run.game.atlas().sprite("s_cheater_laugh"));
}

TEST_F(Enemies, TheGhostFadesNearTheRunnerAndNeverHarms) {
    oghost* e = create_ins<oghost>(run.game, 0, 0);
    EXPECT_DOUBLE_EQ(e->alpha, 0.9);
    e->x = p().x;
    e->y = p().y;
    for (int i = 0; i < 12; ++i) run.step();
    EXPECT_LE(e->alpha, 0.0 + 1e-9);
    EXPECT_EQ(p().hp, 1);
}

TEST_F(Enemies, WithoutARunnerNothingTriggers) {
    noseenemy* nose = create_ins<noseenemy>(run.game, 0, 0);
    oflyctus* fly = create_ins<oflyctus>(run.game, 0, 0);
    nose->x = fly->x = p().x;
    p().destroy();
    for (int i = 0; i < 5; ++i) run.step();
    EXPECT_EQ(nose->rise, 0);
    EXPECT_EQ(fly->rise, 0);
}
