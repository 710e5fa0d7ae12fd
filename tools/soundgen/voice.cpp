/*
 * Turns a layer description into samples and mixes them into a signal. renderLayer works out the
 * timing, detuning, gain and seed of each repeat, and renderVoice then runs source, filter and
 * gains sample by sample. Oscillator, filter and envelope are created anew for each repeat, so
 * only the output and the random sequence carry over.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "envelope.h"
#include "oscillator.h"
#include "pluck.h"
#include "rng.h"
#include "svf.h"

namespace soundgen {

namespace {

struct Placement {
    std::size_t first;  // sample where this repeat begins
    double pitch;
    double cutoffScale;
    double gain;
    std::uint64_t seed;
};

void renderVoice(const Layer& layer, double gate, const Placement& at, Signal& out) {
    const Envelope envelope(layer.envelope, gate);
    const std::size_t count = static_cast<std::size_t>(std::ceil(envelope.length() * kSampleRate));
    // The signal only ever grows, and new samples are zero, so the += below mixes correctly with
    // earlier sounds.
    if (out.size() < at.first + count) out.resize(at.first + count, 0.0);

    std::optional<Oscillator> oscillator;
    std::optional<Pluck> pluck;
    if (layer.wave == Wave::Pluck) {
        pluck.emplace(layer.freq.at(0.0) * at.pitch, layer.damping, layer.tone, at.seed);
    } else {
        oscillator.emplace(layer.wave, at.seed, layer.pulseWidth);
    }
    Svf filter(layer.filter, layer.resonance);
    double modPhase = 0.0;
    const double twoPi = 2.0 * std::numbers::pi;

    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // Curves run over the held time and stay at their final value during the release.
        const double u = gate > 0.0 ? std::min(t / gate, 1.0) : 1.0;
        double freq = layer.freq.at(u) * at.pitch;
        if (layer.vibratoDepth > 0.0) {
            freq *= std::exp2(layer.vibratoDepth * std::sin(twoPi * layer.vibratoRate * t) / 12.0);
        }
        double sample = 0.0;
        if (pluck) {
            sample = pluck->next(freq);
        } else {
            // The index is in radians and the oscillator's shift in cycles, hence the division by
            // twoPi.
            double shift = layer.fmIndex.at(u) * std::sin(twoPi * modPhase) / twoPi;
            modPhase += freq * layer.fmRatio / kSampleRate;
            // Wrapping to [0, 1) preserves precision in long notes.
            modPhase -= std::floor(modPhase);
            sample = oscillator->next(freq, shift);
        }
        sample = filter.process(sample, layer.cutoff.at(u) * at.cutoffScale);
        out[at.first + n] += sample * envelope.at(t) * layer.gain.at(u) * at.gain;
    }
}

}  // namespace

void renderLayer(const Layer& layer, const VoiceContext& context, Signal& out, std::size_t origin) {
    // Only the held time is stretched here; the envelope's release is not.
    const double gate = (context.gate > 0.0 ? context.gate : layer.length) * context.timeScale;
    Rng rng(context.seed ^ (layer.seed * 0xD6E8FEB86659FD93ULL));
    double gain = context.velocity;
    for (int r = 0; r < layer.repeats; ++r) {
        // Draw order decides the result: scatter, detune, then voice seed. Each number is drawn
        // even when its amount is zero, so turning scatter on does not change the detuning.
        double offset = (layer.start + r * layer.every + layer.scatter * rng.uniform()) * context.timeScale;
        double detune = std::exp2(layer.detune * rng.bipolar() / 12.0);
        // The cutoff is detuned along with the pitch, so the filter keeps its place relative to
        // the note.
        Placement placement{
            origin + static_cast<std::size_t>(std::lround(offset * kSampleRate)),
            context.pitch * detune,
            context.cutoffScale * detune,
            gain,
            rng.next(),
        };
        renderVoice(layer, gate, placement, out);
        // Gain falls geometrically: with repeatGain 0.5 the repeats play at 1, 0.5 and 0.25 of the
        // velocity.
        gain *= layer.repeatGain;
    }
}

}  // namespace soundgen
