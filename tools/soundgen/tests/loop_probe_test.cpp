/*
 * Tests the loop probe itself on a synthetic loop. The clean loop must pass all three
 * measurements, and each deliberately spoiled copy must be caught by the measurement meant for it,
 * using the same limits.
 */
#include "loop_probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "rng.h"

namespace soundgen::test {
namespace {

constexpr std::size_t kBeat = kSampleRate / 2;  // 120 bpm
constexpr std::size_t kLength = 4 * kBeat;

// Seeding from the sample index makes each value repeatable on its own, so a fault can later
// subtract exactly the hiss that was added.
double hiss(std::size_t i) { return 0.03 * Rng(seedFrom("hiss", i)).bipolar(); }

// A bar that repeats seamlessly: a steady bass, a plucked note on every beat and a hiss. Whole
// cycles of each tone fit the loop, so the wrap is as smooth as any other sample.
Signal cleanLoop() {
    Signal loop(kLength);
    for (std::size_t i = 0; i < kLength; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The pluck restarts its phase on each beat. That stays smooth because 440 Hz completes
        // 220 whole cycles in half a second, and by then the decay has shrunk it to about 0.002 of
        // its peak.
        double sinceBeat = static_cast<double>(i % kBeat) / kSampleRate;
        double pluck = std::min(sinceBeat / 0.002, 1.0) * std::exp(-sinceBeat / 0.08);
        loop[i] = 0.2 * std::sin(2.0 * std::numbers::pi * 110.0 * t) +
                  0.3 * pluck * std::sin(2.0 * std::numbers::pi * 440.0 * sinceBeat) + hiss(i);
    }
    return loop;
}

enum class Check { Jump, Click, Seam };

bool flags(const LoopProbe& probe, Check check) {
    switch (check) {
        case Check::Jump: return probe.seamJump() > 1.0;
        case Check::Click: return probe.worstClick() > kClickLimit;
        case Check::Seam: return probe.seamExcess(kBeat) > kSeamSlackDb;
    }
    return false;
}

struct Fault {
    const char* what;
    void (*spoil)(Signal&);
    Check caughtBy;
};

// Silencing 50 ms empties exactly the window the probe measures before the loop point. The missing
// hiss barely moves the overall level under the much louder bass, so catching it relies on the
// separate bands.
const Fault kFaults[] = {
    {"cut 1 ms short, so the bass jumps at the wrap", [](Signal& s) { s.resize(s.size() - 44); }, Check::Jump},
    {"a click in the middle", [](Signal& s) { s[s.size() / 3] += 0.2; }, Check::Click},
    {"falls silent 50 ms before the loop point",
     [](Signal& s) { std::fill(s.end() - static_cast<long>(kSampleRate / 20), s.end(), 0.0); }, Check::Seam},
    {"the hiss stops 100 ms before the loop point",
     [](Signal& s) {
         for (std::size_t i = s.size() - kSampleRate / 10; i < s.size(); ++i) s[i] -= hiss(i);
     },
     Check::Seam},
};

TEST(LoopProbe, PassesACleanLoop) {
    LoopProbe probe(cleanLoop());
    EXPECT_LE(probe.seamJump(), 1.0);
    EXPECT_LE(probe.worstClick(), kClickLimit);
    EXPECT_LE(probe.seamExcess(kBeat), kSeamSlackDb);
}

TEST(LoopProbe, CatchesEachKindOfBrokenLoop) {
    for (const Fault& fault : kFaults) {
        // Each fault gets a fresh loop so that damage does not add up. Only the named check is
        // asserted; others may react too.
        Signal loop = cleanLoop();
        fault.spoil(loop);
        EXPECT_TRUE(flags(LoopProbe(loop), fault.caughtBy)) << fault.what;
    }
}

}  // namespace
}  // namespace soundgen::test
