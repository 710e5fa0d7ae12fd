#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "fixture.h"
#include "platform/input/open_dialogs.h"

// Random touches, releases, moves, back presses and dialog answers for a long time, wandering
// through every room the buttons lead to: nothing may fault (the test build runs under the
// sanitizers), the state stays sound, and the game never ends, since the exit question is only
// ever answered no.
TEST(Fuzz, RandomTouchesForAHundredThousandFramesThroughTheRooms) {
    const std::set<std::string> rooms{"rm_menu", "testlevel", "highscores", "rm_character",
                                      "rm_hats", "rm_shop",   "rm_options"};
    for (const char* start : {"testlevel", "rm_menu", "rm_character"}) {
        GameRun run(start, {1280, 720, false}, 4242);
        OpenDialogs dialogs;
        run.game.dialogs().attach(&dialogs);
        engine::Random noise(17);
        std::set<std::string> seen;
        for (int f = 0; f < 100000; ++f) {
            const int what = noise.integer(20);
            const double x = noise.real(1600) - 100, y = noise.real(900) - 100;
            if (what == 0) run.game.input().touch_down(x, y);
            if (what == 1) run.game.input().touch_up();
            if (what == 2) run.game.input().touch_move(x, y);
            if (what == 3 && noise.integer(50) == 0) run.game.input().back_key();
            if (what == 4) {
                const int id = dialogs.take_text();
                const std::string texts[] = {"", "Ann", std::string(3000, 'x'), "\xff\xfe\n=[]\"", "Ωмега 😺"};
                if (id >= 0)
                    run.game.post_reply({engine::AsyncReply::Kind::text,
                                         id,
                                         noise.integer(1) == 1,
                                         texts[noise.integer(4)],
                                         {},
                                         false,
                                         0,
                                         0});
            }
            if (what == 5) {
                const int id = dialogs.take_question();
                if (id >= 0) run.game.post_reply({engine::AsyncReply::Kind::question, id, false, {}, {}, false, 0, 0});
            }
            run.step();
            seen.insert(run.game.room().name);
            ASSERT_TRUE(rooms.count(run.game.room().name)) << run.game.room().name;
            const Globals& g = run.g();
            ASSERT_GE(g.cash, 0);
            ASSERT_GE(g.rank, 0);
            ASSERT_LE(g.rank, 32);
        }
        EXPECT_FALSE(run.game.ended());
        EXPECT_GE(seen.size(), 4u) << start;  // the touches really did wander
    }
}
