/*
 * Renders small effects from recipe text and measures the resulting samples. The tests cover the
 * peak level and silent ends, the room a tail adds, and how variants of one effect differ while
 * each stays reproducible.
 */
#include "effect_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "probe.h"
#include "signal_ops.h"

namespace soundgen {
namespace {

// Returns only the first effect, so the text must define at least one sound.
Effect parseOne(const std::string& text) { return parseEffects(splitSourceLines(text, "fx.txt")).front(); }

// The zero attack and release ask for hard edges on a saw, the hardest case for the silent first
// and last samples.
TEST(RenderEffect, IsNormalisedAndStartsAndEndsSilent) {
    Effect effect = parseOne("sound name=a\nlayer wave=saw f=220 len=0.2 att=0 rel=0\n");
    Signal out = renderEffect(effect, 0);
    EXPECT_NEAR(peakOf(out), std::pow(10.0, kEffectPeakDb / 20.0), 1e-9);
    EXPECT_EQ(out.front(), 0.0);
    EXPECT_EQ(out.back(), 0.0);
}

TEST(RenderEffect, TailMakesRoomForTheEcho) {
    Effect dry = parseOne("sound name=a\nlayer f=440 len=0.1\n");
    Effect wet = parseOne("sound name=a tail=0.3 echo=0.15:0.3:0.5\nlayer f=440 len=0.1\n");
    Signal d = renderEffect(dry, 0);
    Signal w = renderEffect(wet, 0);
    EXPECT_NEAR(static_cast<double>(w.size() - d.size()), 0.3 * kSampleRate, 1.0);
    // The window covers roughly 0.17 to 0.215 s, inside the repeat that starts at 0.15 s.
    EXPECT_GT(test::rms(w, static_cast<std::size_t>(0.17 * kSampleRate), 2000), 0.05);  // the repeat
}

TEST(RenderEffect, VariantsDifferButEachIsRepeatable) {
    Effect effect = parseOne(
        "sound name=sfx_step variants=5 pitchvar=2 timevar=0.15\n"
        "layer wave=noise len=0.05 filter=bp cut=2000\n");
    std::vector<Signal> takes;
    for (int v = 0; v < 5; ++v) takes.push_back(renderEffect(effect, v));
    for (int v = 0; v < 5; ++v) {
        // Exact equality means a take may depend on the effect and its variant number, but not on
        // what was rendered before it.
        EXPECT_EQ(takes[v], renderEffect(effect, v)) << v;
        for (int w = v + 1; w < 5; ++w) EXPECT_NE(takes[v], takes[w]) << v << " vs " << w;
        // Nudged, not a different sound: lengths stay within the time variance.
        EXPECT_NEAR(static_cast<double>(takes[v].size()), static_cast<double>(takes[0].size()), 0.3 * takes[0].size());
    }
}

TEST(RenderEffect, PitchVarianceMovesThePitch) {
    Effect effect = parseOne("sound name=x variants=4 pitchvar=3\nlayer f=440 len=0.3\n");
    double lowest = 1e9, highest = 0.0;
    for (int v = 0; v < 4; ++v) {
        double pitch = test::estimatePitch(renderEffect(effect, v), 2000, 4096, 300, 650);
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
        // Twelve times log2 of the ratio gives semitones; the limit is pitchvar=3 plus a sliver
        // for the estimate's error.
        EXPECT_LT(std::abs(std::log2(pitch / 440.0)) * 12.0, 3.01) << v;
    }
    // Without this check, four takes all at exactly 440 Hz would pass the limit above.
    EXPECT_GT(highest / lowest, 1.01);
}

}  // namespace
}  // namespace soundgen
