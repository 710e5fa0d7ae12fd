#include <gtest/gtest.h>

#include "engine/random.h"
#include "fixture.h"

// Random touches, releases, moves and back presses for a long time: nothing may fault (the test
// build runs under the sanitizers) and the rooms must keep working.
TEST(Fuzz, RandomTouchesForAHundredThousandFrames) {
    for (const char* room : {"testlevel", "rm_menu"}) {
        GameRun run(room, {1280, 720, false}, 4242);
        engine::Random noise(17);
        for (int f = 0; f < 100000; ++f) {
            const int what = noise.integer(20);
            const double x = noise.real(1600) - 100, y = noise.real(900) - 100;
            if (what == 0) run.game.input().touch_down(x, y);
            if (what == 1) run.game.input().touch_up();
            if (what == 2) run.game.input().touch_move(x, y);
            if (what == 3 && noise.integer(50) == 0) run.game.input().back_key();
            // Whatever asks questions, the answer is no: the fuzz must not end the game.
            run.step();
            if (run.game.room().name != room && run.game.room().name != "testlevel") break;
        }
        EXPECT_FALSE(run.game.ended());
    }
}
