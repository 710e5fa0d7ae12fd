#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "fixture.h"
#include "run/control.h"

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
    GameRun run("testlevel");
    run.game.log().set_keep(false);
    run.press();
    run.run_to(600);  // the pools grow to the busiest moment: landings and their dust
    const long long before = allocations;
    run.run_to(600 + 60 * 60);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(run.the<control>().seconds, 60);
}
