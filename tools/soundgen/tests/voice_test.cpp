/*
 * Renders single layers and checks their length, pitch, spacing, level and repeatability. Each
 * case starts from the same short-edged tone and changes only the fields it tests. Passing {} as
 * the context keeps the layer's own pitch and length, and every render mixes into a signal that
 * the call itself enlarges.
 */
#include "voice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "probe.h"

namespace soundgen {
namespace {

Layer tone(double freq, double length) {
    Layer layer;
    layer.freq = Curve::constant(freq);
    layer.length = length;
    // The near-instant start and 10 ms release keep the envelope from disturbing measurements; the
    // release is added after the held length.
    layer.envelope = {0.001, 0.0, 0.0, 0.01};
    return layer;
}

std::size_t samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

TEST(RenderLayer, LastsStartPlusHeldPlusRelease) {
    Layer layer = tone(440.0, 0.2);
    layer.start = 0.05;
    Signal out;
    renderLayer(layer, {}, out, 100);
    // 100 samples of origin, 2205 of start and 9261 for 0.2 s held plus 0.01 s release give 11566;
    // one sample of rounding is allowed.
    EXPECT_NEAR(static_cast<double>(out.size()), static_cast<double>(100 + samples(0.05) + samples(0.21)), 1.0);
    for (std::size_t i = 0; i < 100 + samples(0.05); ++i) ASSERT_EQ(out[i], 0.0) << i;
}

TEST(RenderLayer, ContextSetsPitchGateAndTimeScale) {
    Layer layer = tone(1.0, 0.2);  // an instrument layer: f is a multiple of the note
    VoiceContext context;
    context.pitch = 330.0;
    context.gate = 0.5;
    context.timeScale = 1.2;
    Signal out;
    renderLayer(layer, context, out, 0);
    // The gate replaces the layer's 0.2 s and is stretched to 0.6 s, but the release keeps its
    // 0.01 s.
    EXPECT_NEAR(static_cast<double>(out.size()), static_cast<double>(samples(0.5 * 1.2 + 0.01)), 1.0);
    EXPECT_NEAR(test::estimatePitch(out, 1000, 8192, 200, 500), 330.0, 0.5);
}

TEST(RenderLayer, RepeatsAreSpacedAndFade) {
    Layer layer = tone(1000.0, 0.01);
    layer.repeats = 3;
    layer.every = 0.1;
    layer.repeatGain = 0.5;
    Signal out;
    renderLayer(layer, {}, out, 0);
    double levels[3];
    for (int r = 0; r < 3; ++r) {
        // Repeats start 4410 samples apart and last about 882, so this window lies inside the
        // sound and the one at 1500 in the silence after it.
        levels[r] = test::rms(out, static_cast<std::size_t>(r * 4410 + 100), 200);
    }
    for (std::size_t gap = 0; gap < 2; ++gap) EXPECT_EQ(test::rms(out, gap * 4410 + 1500, 2000), 0.0) << gap;
    EXPECT_NEAR(levels[1] / levels[0], 0.5, 0.02);
    EXPECT_NEAR(levels[2] / levels[1], 0.5, 0.02);
}

TEST(RenderLayer, VibratoSwingsThePitchByItsDepth) {
    Layer layer = tone(440.0, 2.0);
    layer.vibratoRate = 2.0;
    layer.vibratoDepth = 1.0;  // a semitone either way
    Signal out;
    renderLayer(layer, {}, out, 0);
    // At a quarter cycle the pitch is at its highest, at three quarters its lowest.
    double high = test::estimatePitch(out, samples(0.125) - 1024, 2048, 300, 600);
    // One cycle at 2 Hz lasts 0.5 s, so 0.375 s is its three-quarter point. The 2048-sample window
    // is centred there and short enough, at 46 ms, for the pitch to stay nearly constant.
    double low = test::estimatePitch(out, samples(0.375) - 1024, 2048, 300, 600);
    EXPECT_NEAR(high / 440.0, std::exp2(1.0 / 12.0), 0.004);
    EXPECT_NEAR(low / 440.0, std::exp2(-1.0 / 12.0), 0.004);
}

TEST(RenderLayer, FrequencyCurveGlides) {
    Layer layer = tone(0.0, 1.0);
    layer.freq = Curve::parse("200>800", Curve::Interp::Geometric);
    Signal out;
    renderLayer(layer, {}, out, 0);
    // Geometric interpolation passes through sqrt(200 * 800) = 400 Hz halfway; a linear glide
    // would be at 500.
    EXPECT_NEAR(test::estimatePitch(out, samples(0.5) - 512, 1024, 250, 600), 400.0, 4.0);
}

TEST(RenderLayer, SameSeedSameNoiseOtherSeedOtherNoise) {
    Layer layer = tone(1.0, 0.05);
    layer.wave = Wave::Noise;
    auto render = [&](std::uint64_t seed) {
        VoiceContext context;
        context.seed = seed;
        Signal out;
        renderLayer(layer, context, out, 0);
        return out;
    };
    EXPECT_EQ(render(3), render(3));
    EXPECT_NE(render(3), render(4));
}

TEST(RenderLayer, AddsToWhatIsAlreadyThere) {
    Layer layer = tone(440.0, 0.05);
    Signal once, twice;
    renderLayer(layer, {}, once, 0);
    renderLayer(layer, {}, twice, 0);
    // The second call finds the signal already long enough and must add to it without extending
    // it.
    renderLayer(layer, {}, twice, 0);
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i) ASSERT_NEAR(twice[i], 2.0 * once[i], 1e-12) << i;
}

}  // namespace
}  // namespace soundgen
