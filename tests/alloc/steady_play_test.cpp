#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "fixture.h"
#include "bot/bot.h"
#include "control/control.h"
#include "world/player.h"

// Every allocation in this test program passes through here, so a test can count them.
namespace {
long long allocations = 0;
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

TEST(SteadyPlay, TheRunAllocatesNothingOnceItIsGoing) {
    GameRun run("testlevel", {1280, 720, false}, 5);
    run.game.log().set_keep(false);
    Bot bot;
    // The cactus power kept on, and hit points to spare, let the run go on whatever comes:
    // blocks break into rubble, enemies vanish, and every kind of pattern keeps spawning.
    auto play_to = [&](std::int64_t frame) {
        while (run.game.frames_run() <= frame) {
            bot.before_frame(run.game);
            run.step();
            if (control* c = run.game.first<control>(); c && c->isgamesactiavated == 1) {
                c->powerup = 3;
                c->pcounter = 0;
                c->sausages = 0;  // no fat power either
            }
            if (player* p = run.game.first<player>()) p->hp = 1000;
        }
    };
    // A minute for the pools to grow to the busiest moment: every kind has come by then.
    play_to(3600);
    const long long before = allocations;
    play_to(3600 + 30 * 60);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(run.the<control>().seconds, 80);
    EXPECT_EQ(run.the<player>().dead, 0);
}
