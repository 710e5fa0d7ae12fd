#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "fixture.h"
#include "bot/bot.h"
#include "run/control.h"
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
    auto play_to = [&](std::int64_t frame) {
        while (run.game.frames_run() <= frame) {
            bot.before_frame(run.game);
            run.step();
        }
    };
    play_to(1200);  // the pools grow to the busiest moment: patterns, landings and their dust
    const long long before = allocations;
    play_to(1200 + 20 * 60);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(run.the<control>().seconds, 30);
    EXPECT_EQ(run.the<player>().dead, 0);
}
