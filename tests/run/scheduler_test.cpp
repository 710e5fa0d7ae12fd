#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "control/control.h"
#include "run/patterns.h"
#include "run/scheduler.h"
#include "world/player.h"

namespace {
// The world kinds a pattern places (not the gates, which come with their obstacles).
bool spawned_kind(const engine::Instance& i) {
    static const std::set<std::string> kinds{"block",    "killall",  "ind_points", "noseenemy",
                                             "oflyctus", "ocheater", "oghost"};
    return kinds.count(i.kind_name()) > 0;
}

// Frame numbers, with -1 for what has not been seen yet. spawning_firings counts frames in which
// something appeared, so several objects placed together count once.
struct PatternTiming {
    std::int64_t first_spawn = -1, gap_start = -1, next_spawn = -1;
    int spawning_firings = 0;
};

// Runs pattern `number` from the run's first firing, clearing what it spawns so the runner
// lives, and times it from the frames at which its objects appear.
PatternTiming time_pattern(int number) {
    GameRun run("testlevel", {1280, 720, false}, 7);
    run.press();
    run.run_to(14);  // the run started in frame 10; the first firing comes in frame 15
    control& c = run.the<control>();
    // Set one frame before the first firing, so that this firing already plays the wanted pattern.
    c.chunk = number;
    c.pause = 0;
    PatternTiming t;
    int last_id = 0;
    // Objects present before the pattern starts are told from its own by id: whatever is above the
    // highest id so far is new.
    for (const engine::Instance* i : run.game.instances()) last_id = std::max(last_id, i->id());
    double pause_before = c.pause;
    // The frame limit ends a run in which no further spawn comes; next_spawn then stays -1 and the
    // caller's checks fail.
    for (int f = 0; f < 2000 && t.next_spawn < 0; ++f) {
        run.step();
        bool spawned = false;
        for (engine::Instance* i : run.game.instances()) {
            if (i->id() <= last_id) continue;
            if (spawned_kind(*i)) spawned = true;
        }
        // A second pass, because raising last_id while still looking for new objects could hide
        // some of them. Gates are destroyed too but do not count as a spawn.
        for (engine::Instance* i : run.game.instances()) {
            last_id = std::max(last_id, i->id());
            if (spawned_kind(*i) || std::string(i->kind_name()) == "pointwall") i->destroy();
        }
        const std::int64_t now = run.game.frame();
        if (spawned) {
            if (t.first_spawn < 0) t.first_spawn = now;
            // Once the gap has begun, a spawn belongs to the next pattern and ends the
            // measurement.
            if (t.gap_start >= 0)
                t.next_spawn = now;
            else
                ++t.spawning_firings;
        }
        // Looked at after the spawns, so objects placed in the very frame the gap begins would
        // still count for this pattern. Only the change from 0 to 1 marks the start.
        if (c.pause == 1 && pause_before == 0 && t.gap_start < 0) t.gap_start = now;
        pause_before = c.pause;
    }
    return t;
}
}  // namespace

TEST(Scheduler, EveryPatternTakesItsFramesAndItsGap) {
    // Steps and frames of each pattern, from the first spawn to the firing that begins the gap.
    struct Row {
        int pattern, steps, frames;
    };
    const Row rows[] = {
        {0, 7, 341},   {1, 6, 199},  {2, 8, 236},   {3, 8, 106},   {4, 8, 241},  {5, 8, 216},   {6, 5, 141},
        {7, 4, 136},   {8, 4, 121},  {9, 4, 141},   {10, 11, 151}, {11, 4, 106}, {12, 13, 346}, {13, 5, 185},
        {14, 15, 525}, {15, 6, 156}, {16, 10, 180}, {17, 10, 431}, {18, 6, 301}, {19, 12, 446}, {20, 1, 1},
        {21, 2, 61},   {22, 2, 61},  {23, 2, 61},   {24, 5, 171},  {25, 9, 196},
    };
    for (const Row& r : rows) {
        const PatternTiming t = time_pattern(r.pattern);
        EXPECT_EQ(t.first_spawn, 15) << "pattern " << r.pattern;
        EXPECT_EQ(t.spawning_firings, r.steps) << "pattern " << r.pattern;
        EXPECT_EQ(t.gap_start - t.first_spawn, r.frames) << "pattern " << r.pattern;
        EXPECT_EQ(t.next_spawn - t.gap_start, r.steps < 3 ? 70 : 73) << "pattern " << r.pattern;
    }
}

TEST(Scheduler, PatternFiveOfOneStepRepeatsSeventyOneFramesApart) {
    const PatternTiming t = time_pattern(-5);
    EXPECT_EQ(t.gap_start - t.first_spawn, 1);
    EXPECT_EQ(t.next_spawn - t.first_spawn, 71);
}

TEST(Scheduler, TheChoiceFollowsTheTableAndABoundKeepsThePattern) {
    GameRun run("testlevel");
    control& c = run.the<control>();
    struct Case {
        double difficulty, percent;
        std::set<int> allowed;  // 99: any designed pattern
    };
    const std::set<int> simple{-1, -2, -3, -4}, enemies{20, 21, 22, 23};
    const Case cases[] = {
        {0, 0, {-1, -3}}, {0, 99.9, {-1, -3}}, {1, 5, {-5}},     {1, 50, simple}, {1, 95, {-1, -2, -3, -4, 99}},
        {2, 15, {99}},    {3, 55, simple},     {3, 85, enemies}, {4, 5, simple},  {4, 15, {99}},
        {4, 35, enemies}, {4, 75, {99}},
    };
    for (const Case& k : cases) {
        for (int i = 0; i < 40; ++i) {
            c.difficulty = k.difficulty;
            c.percent = k.percent;
            c.chunk = -100;
            decice_chunk(c);
            const int got = static_cast<int>(c.chunk);
            const bool ok = k.allowed.count(got) || (k.allowed.count(99) && got >= 0 && got <= 25);
            EXPECT_TRUE(ok) << "difficulty " << k.difficulty << " percent " << k.percent << " gave " << got;
        }
    }
    // On a bound that no range covers the previous pattern stays.
    for (const auto& [difficulty, percent] :
         {std::pair{1.0, 10.0}, {1.0, 90.0}, {1.0, 0.0}, {2.0, 20.0}, {3.0, 70.0}, {4.0, 40.0}, {4.0, 30.0}}) {
        c.difficulty = difficulty;
        c.percent = percent;
        c.chunk = 7;
        decice_chunk(c);
        EXPECT_EQ(c.chunk, 7) << difficulty << " " << percent;
    }
}

TEST(Scheduler, TheDeathStopsSpawningAtOnceAndTheTimerRunsUntilTheRunnerIsGone) {
    GameRun run("testlevel");
    run.press();
    run.run_to(14);
    control& c = run.the<control>();
    c.chunk = 14;  // fifteen steps: the death comes in the middle
    c.pause = 0;
    run.run_to(200);
    const double step_reached = c.generate;
    ASSERT_GT(step_reached, 1);
    ASSERT_LT(step_reached, 15);
    run.the<player>().hp = 0;
    // While the dead cat falls the timer keeps re-arming; it spawns nothing.
    int falling = 0;
    for (; falling < 600 && run.game.exists<player>(); ++falling) {
        run.step();
        if (run.game.exists<player>()) {
            ASSERT_GE(c.timer(RoomState::kScheduler), 0) << "frame " << run.game.frame();
        }
    }
    ASSERT_GT(falling, 100);  // long enough for the timer to fire while it falls
    ASSERT_FALSE(run.game.exists<player>());
    EXPECT_EQ(c.generate, step_reached);
    // Once the runner is gone, the next firing is the last.
    run.run_to(run.game.frame() + 100);
    EXPECT_EQ(c.timer(RoomState::kScheduler), -1);
    EXPECT_EQ(c.generate, step_reached);
}

// The level designer's notation reads into its steps, and a slip in it is said, not thrown.
TEST(Scheduler, ThePatternNotationReadsAndSaysWhereItIsWrong) {
    Pattern p;
    std::string why;
    ASSERT_TRUE(read_pattern_text("B{5, 6} 60; P2(1632, 485)+E 1", p, why)) << why;
    ASSERT_EQ(p.steps.size(), 2u);
    EXPECT_EQ(p.steps[0].spawns[0].types, (std::vector<int>{5, 6}));
    EXPECT_EQ(p.steps[0].delays, std::vector<int>{60});
    EXPECT_EQ(p.steps[1].spawns[0].kind, PatternSpawn::Kind::pickup);
    EXPECT_EQ(p.steps[1].spawns[0].x, 1632);
    EXPECT_EQ(p.steps[1].spawns[0].y, 485);
    EXPECT_EQ(p.steps[1].spawns[1].kind, PatternSpawn::Kind::enemy);
    for (const char* bad : {"", "B 60", "X1 60", "B{1, 2 60", "P1 60", "P1(703 1", "B1", "B1 60 B2 1", "B1 60;"}) {
        why.clear();
        EXPECT_FALSE(read_pattern_text(bad, p, why)) << bad;
        EXPECT_NE(why, "") << bad;
        EXPECT_TRUE(p.steps.empty()) << bad;
    }
}
