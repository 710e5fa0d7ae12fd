#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boot/cash_count.h"
#include "control/control.h"
#include "engine/font.h"
#include "engine/ini.h"
#include "fixture.h"
#include "recording_renderer.h"
#include "progression/run_results.h"
#include "save/save_file.h"
#include "screens/buttens.h"
#include "world/player.h"

namespace {
// A run room whose cat dies as soon as the run starts; the run's end is accounted with the
// state set just before the dead cat falls out of the room.
struct RunEnd {
    GameRun run{"testlevel"};
    control& c() { return run.the<control>(); }
    void finish(double points, double rank, double rankexp, double rankmaxexp, double best = 0) {
        run.press();
        for (int i = 0; i < 30 && c().isgamesactiavated == 0; ++i) run.step();
        run.release();
        run.the<player>().hp = 0;
        Globals& g = run.g();
        g.rank = rank;
        g.rankexp = rankexp;
        g.rankmaxexp = rankmaxexp;
        g.bestpoints = best;
        g.points = points;
        for (int i = 0; i < 600 && run.game.exists<player>(); ++i) run.step();
        ASSERT_FALSE(run.game.exists<player>());
    }
    engine::Ini saved() { return engine::Ini::parse(run.storage.files.at(kSaveFile)); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) run.step();
    }
};
}  // namespace

TEST(RunAccounting, PointsBecomeCashBestScoreAndExperience) {
    struct Case {
        double points, rank, best;
        double cash, best_after, rankexp_after;
    };
    const Case cases[] = {
        {9, 0, 0, 0, 9, 9},        // no cash below ten points
        {10, 0, 0, 1, 10, 10},     // a coin for ten
        {0, 0, 50, 0, 50, 0},      // nothing at all
        {50, 0, 50, 5, 50, 50},    // equalling the best leaves it
        {100, 5, 0, 10, 100, 80},  // rank 5 keeps 0.8 of the points as experience
        {100, 13, 0, 10, 100, 45}, {25, 31, 0, 2, 25, 1},
    };
    for (const Case& k : cases) {
        RunEnd t;
        t.finish(k.points, k.rank, 0, 1e9, k.best);
        const Globals& g = t.run.g();
        EXPECT_EQ(g.cash, k.cash) << k.points;
        EXPECT_EQ(g.bestpoints, k.best_after) << k.points;
        EXPECT_DOUBLE_EQ(g.rankexp, k.rankexp_after) << k.points;
        EXPECT_EQ(t.c().pointmoney, k.cash) << k.points;
        EXPECT_EQ(t.c().dead, 1);
        EXPECT_EQ(t.run.game.count<buttens>(), 3);
    }
}

TEST(RunAccounting, TheSaveHoldsTheGainAndTheRankBeforeItsRankUp) {
    RunEnd t;
    t.steps(1);  // the run room has started and stored the flags
    // A code flag set in memory is not the run's to store: its end writes no code flags.
    t.run.g().freehat = 1;
    t.finish(40, 5, 260, 275);
    const engine::Ini at_end = t.saved();
    EXPECT_EQ(at_end.number("level", "rank", -1), 5);
    EXPECT_EQ(at_end.number("level", "rankexp", -1), 292);
    EXPECT_EQ(at_end.number("money", "cash", -1), 4);
    EXPECT_EQ(at_end.number("hcodes", "freehat", -1), 0);
    t.steps(1);
    EXPECT_EQ(t.run.g().rank, 6);
    EXPECT_EQ(t.run.g().rankexp, 17);
    EXPECT_EQ(t.run.g().rankmaxexp, 313);
    // Had the game ended before the next room start, the next boot makes the same rank-up at once.
    GameRun next("rm_menu");
    next.storage.files = t.run.storage.files;
    save_read(*next.session);
    next.step();
    EXPECT_EQ(next.g().rank, 6);
    EXPECT_EQ(next.g().rankexp, 17);
    EXPECT_EQ(next.g().rankmaxexp, 313);
}

TEST(ResultsScreen, TheBarRollsOverAtTheRealThresholdAndCountsOn) {
    RunEnd t;
    t.finish(40, 5, 260, 275);
    EXPECT_EQ(t.c().addfakeexp, 260);
    EXPECT_EQ(t.c().fakelevel, 5);
    double before = 0;
    bool rolled = false;
    for (int i = 0; i < 3000; ++i) {
        before = t.c().addfakeexp;
        t.steps(1);
        if (!rolled && t.c().fakelevel == 6) {
            rolled = true;
            EXPECT_EQ(before, 313);  // the threshold of the rank the cat now holds, not 275
            EXPECT_EQ(t.c().addfakeexp, 1);
        }
    }
    EXPECT_TRUE(rolled);
    EXPECT_EQ(t.c().fakelevel, 6);
    EXPECT_EQ(t.c().addfakeexp, 17);
}

TEST(ResultsScreen, TwoRanksRiseOnTwoFramesAndTheBadgeRollsTwice) {
    RunEnd t;
    // 350 experience passes 100 and 133, not 167; the 117 left over is more than the bar started
    // from, and the bar must still climb on to roll the badge over.
    t.finish(350, 0, 0, 100);
    t.steps(1);
    EXPECT_EQ(t.run.g().rank, 1);
    t.steps(1);
    EXPECT_EQ(t.run.g().rank, 2);
    t.steps(1);
    EXPECT_EQ(t.run.g().rank, 2);
    EXPECT_EQ(t.run.g().rankexp, 117);
    t.steps(6000);
    EXPECT_EQ(t.c().fakelevel, 2);
    EXPECT_EQ(t.c().addfakeexp, 117);
}

TEST(ResultsScreen, AtTheTopRankTheBarCountsPastTheThreshold) {
    RunEnd t;
    t.finish(1000, 32, 1460, 1200);  // 40 more experience: 1500, well past the threshold
    t.steps(1);
    EXPECT_EQ(t.run.g().rank, 32);
    EXPECT_EQ(t.run.g().rankexp, 1500);
    t.steps(2000);
    EXPECT_EQ(t.c().fakelevel, 32);
    EXPECT_EQ(t.c().addfakeexp, 1500);
}

TEST(ResultsScreen, TheCashCountsACoinAFrameThenSlowsDown) {
    RunEnd t;
    t.finish(400, 0, 0, 1e9);
    ASSERT_EQ(t.c().pointmoney, 40);
    EXPECT_EQ(t.c().fakecash, 0);
    // Frames between coins, by the coins left before each.
    std::vector<std::pair<double, int>> gaps;
    double left = t.c().pointmoney;
    for (int since = 1; t.c().pointmoney > 0 && since < 100; ++since) {
        t.steps(1);
        if (t.c().pointmoney != left) {
            gaps.push_back({left, since});
            left = t.c().pointmoney;
            since = 0;
        }
    }
    EXPECT_EQ(t.c().fakecash, 40);
    ASSERT_EQ(gaps.size(), 40u);
    for (const auto& [coins, frames] : gaps)
        if (coins > 18) {
            EXPECT_EQ(frames, 1) << coins;
        }
    // With 17 left the delay is 1.5 frames and with the last one 9.5: the whole frames they cover.
    EXPECT_EQ(gaps[gaps.size() - 17].second, 2);
    EXPECT_EQ(gaps.back().second, 10);
}

TEST(ResultsScreen, ARunOfNoPointsCountsNothing) {
    RunEnd t;
    t.finish(0, 0, 30, 100);
    t.steps(300);
    EXPECT_EQ(t.c().fakecash, 0);
    EXPECT_EQ(t.c().addfakeexp, 30);
    EXPECT_TRUE(t.c().timer_idle(control::kMoney));
    EXPECT_TRUE(t.c().timer_idle(control::kExperience));
}

TEST(CountNudge, StepsOutThreePixelsOffAMultipleOfTen) {
    struct Case {
        double cash, nudge;
    };
    const Case cases[] = {{0, 1}, {5, 4}, {10, 1}, {95, 4}, {100, 2}, {101, 5}, {1230, 3}};
    for (const Case& c : cases) EXPECT_EQ(count_nudge(c.cash), c.nudge) << c.cash;
}

TEST(ResultsScreen, TheCoinsStillToComeStandClearOfALongCashFigure) {
    struct Case {
        double cash;
        bool at_its_place;  // a short figure leaves the "+" where the screen puts it
    };
    const Case cases[] = {{7, true}, {120, true}, {1203, false}, {99999, false}};
    for (const Case& k : cases) {
        RunEnd t;
        t.finish(0, 0, 0, 1e9);
        t.c().fakecash = k.cash;
        t.c().pointmoney = 23;
        RecordingRenderer screen;
        t.run.game.canvas().attach(&screen);
        t.run.step();
        t.run.game.canvas().attach(nullptr);
        const engine::Font& f = *t.run.game.atlas().font("scorefont");
        const engine::View& v = t.run.game.view();
        const engine::Glyph& plus = f.glyph('+');
        // The cash line's glyphs in drawing order: "x", the cash, "+", the coins left.
        const double top = v.down(0.43) - v.y;
        std::vector<const RecordingRenderer::Image*> line;
        for (const auto& i : screen.images)
            if (i.image == f.image && i.dy >= top - 1 && i.dy < top + f.line_height) line.push_back(&i);
        std::size_t at = 0;
        while (at < line.size() && !(line[at]->sx == plus.sx && line[at]->sy == plus.sy)) ++at;
        ASSERT_LT(at, line.size()) << k.cash;
        for (std::size_t j = 0; j < at; ++j) EXPECT_LE(line[j]->dx + line[j]->dw, line[at]->dx) << k.cash;
        for (std::size_t j = at + 1; j < line.size(); ++j)
            EXPECT_GE(line[j]->dx, line[at]->dx + line[at]->dw) << k.cash;
        if (k.at_its_place) {
            EXPECT_NEAR(line[at]->dx, v.across(0.33) - v.x + count_nudge(k.cash) + plus.xoff, 1e-9) << k.cash;
        }
    }
}
