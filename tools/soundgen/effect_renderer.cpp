/*
 * Renders one variant of an effect into a single signal, then runs the shared finishing steps over
 * it. The random seeds depend on the effect's name and the variant number, so renaming an effect
 * changes its nudges.
 */
#include "effect_renderer.h"

#include <algorithm>
#include <cmath>

#include "echo.h"
#include "reverb.h"
#include "rng.h"
#include "signal_ops.h"
#include "voice.h"

namespace soundgen {

namespace {

constexpr double kFadeIn = 0.002;
constexpr double kLongestFadeOut = 0.015;
constexpr double kReverbDamp = 0.4;

}  // namespace

Signal renderEffect(const Effect& effect, int variant) {
    Rng nudge(seedFrom(effect.name, static_cast<std::uint64_t>(variant)));
    // A draw of 0.5 with a pitchVariance of 2 is one semitone, a factor of about 1.059.
    const double pitch = std::exp2(effect.pitchVariance * nudge.bipolar() / 12.0);
    const double time = 1.0 + effect.timeVariance * nudge.bipolar();

    Signal signal;
    for (std::size_t i = 0; i < effect.layers.size(); ++i) {
        VoiceContext context;
        context.pitch = pitch;
        context.cutoffScale = pitch;
        context.timeScale = time;
        context.seed = seedFrom(effect.name, static_cast<std::uint64_t>(variant) * 1000 + i);
        renderLayer(effect.layers[i], context, signal, 0);
    }
    // The echo adds no length of its own, so the silence it rings into has to exist first.
    signal.resize(signal.size() + static_cast<std::size_t>(effect.tail * kSampleRate), 0.0);

    if (effect.echoMix > 0.0) Echo(effect.echoDelay, effect.echoFeedback, effect.echoMix).apply(signal);
    if (effect.reverbMix > 0.0) {
        Signal wet = Reverb(effect.reverbSize, kReverbDamp).wet(signal);
        for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += effect.reverbMix * wet[i];
    }
    removeDc(signal);
    const double seconds = static_cast<double>(signal.size()) / kSampleRate;
    // A 0.1 s sound fades out over 10 ms; from 0.15 s upwards the limit of 15 ms applies.
    fadeEdges(signal, kFadeIn, std::min(kLongestFadeOut, 0.1 * seconds));
    // Runs last because the steps before it change the peak.
    normalisePeak(signal, kEffectPeakDb);
    return signal;
}

}  // namespace soundgen
