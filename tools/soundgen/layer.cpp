/*
 * Turns the keys of one layer line into a Layer, resolving wave and filter names through small
 * tables. Keys that do not fit the chosen wave or filter are refused here, but misspelt ones are
 * not: the caller has to run finish() on the same keys afterwards.
 */
#include "layer.h"

#include <array>
#include <string>
#include <string_view>

namespace soundgen {

namespace {

struct WaveName {
    std::string_view name;
    Wave wave;
};

constexpr std::array<WaveName, 6> kWaves{{
    {"sine", Wave::Sine},
    {"triangle", Wave::Triangle},
    {"square", Wave::Square},
    {"saw", Wave::Saw},
    {"noise", Wave::Noise},
    {"pluck", Wave::Pluck},
}};

struct FilterName {
    std::string_view name;
    FilterMode mode;
};

constexpr std::array<FilterName, 4> kFilters{{
    {"none", FilterMode::None},
    {"lp", FilterMode::Lowpass},
    {"hp", FilterMode::Highpass},
    {"bp", FilterMode::Bandpass},
}};

// Returns a copy of the whole matching row, and the caller picks the field it wants. No return is
// needed after the loop because fail() never comes back.
template <typename Row, std::size_t N>
auto lookup(const KeyValues& keys, std::string_view key, const std::array<Row, N>& table, std::string_view fallback) {
    std::string name = keys.text(key, fallback);
    for (const Row& row : table) {
        if (row.name == name) return row;
    }
    keys.fail("unknown " + std::string(key) + " '" + name + "'");
}

}  // namespace

Layer parseLayer(const KeyValues& keys, double defaultFreq) {
    using Interp = Curve::Interp;
    Layer layer;
    layer.wave = lookup(keys, "wave", kWaves, "sine").wave;
    layer.start = keys.number("at", 0.0, 0.0, 60.0);
    // Passing the field as its own fallback keeps the default that Layer sets.
    layer.length = keys.number("len", layer.length, 0.0, 60.0);
    layer.freq = keys.curve("f", defaultFreq, Interp::Geometric);
    // Linear, unlike the pitch, because a geometric curve refuses zero and a gain such as 1>0 has
    // to reach it.
    layer.gain = keys.curve("gain", 1.0, Interp::Linear);

    layer.envelope.attack = keys.number("att", layer.envelope.attack, 0.0, 30.0);
    layer.envelope.decay = keys.number("dec", 0.0, 0.0, 30.0);
    layer.envelope.sustain = keys.number("sus", 0.0, 0.0, 1.0);
    layer.envelope.release = keys.number("rel", layer.envelope.release, 0.0, 30.0);

    layer.filter = lookup(keys, "filter", kFilters, "none").mode;
    layer.cutoff = keys.curve("cut", 1000.0, Interp::Geometric);
    layer.resonance = keys.number("q", layer.resonance, 0.1, 40.0);
    layer.keyTrack = keys.flag("keytrack");
    // Asks whether the keys were written, since the fields hold defaults either way. Even
    // cut=1000, equal to the default, is refused without a filter.
    if (layer.filter == FilterMode::None && (keys.has("cut") || keys.has("q") || keys.has("keytrack"))) {
        keys.fail("cut, q and keytrack need a filter");
    }

    if (keys.has("vib")) {
        std::vector<double> vib = keys.numbers("vib", 2);
        layer.vibratoRate = vib[0];
        layer.vibratoDepth = vib[1];
        // numbers() has only made sure that there are two values. For example, vib=5:0.5 is a 5 Hz
        // rate with a depth of half a semitone.
        if (vib[0] < 0.0 || vib[0] > 40.0 || vib[1] < 0.0 || vib[1] > 12.0) {
            keys.fail("vib is rate:depth with rate 0..40 Hz and depth 0..12 semitones");
        }
    }
    layer.fmRatio = keys.number("fmr", 1.0, 0.01, 32.0);
    // Linear so that the index can start from or fall to 0, which is also its default.
    layer.fmIndex = keys.curve("fmi", 0.0, Interp::Linear);
    layer.pulseWidth = keys.number("pw", 0.5, 0.05, 0.95);
    layer.damping = keys.number("damp", layer.damping, 0.5, 1.0);
    layer.tone = keys.number("tone", layer.tone, 0.5, 1.0);
    if (layer.wave != Wave::Pluck && (keys.has("damp") || keys.has("tone"))) {
        keys.fail("damp and tone only apply to wave=pluck");
    }

    layer.repeats = keys.integer("repeat", 1, 1, 256);
    layer.every = keys.number("every", 0.0, 0.0, 10.0);
    layer.scatter = keys.number("scatter", 0.0, 0.0, 10.0);
    layer.detune = keys.number("detune", 0.0, 0.0, 24.0);
    layer.repeatGain = keys.number("rgain", 1.0, 0.0, 1.0);
    // The lower bound of 0 keeps the unsigned cast from wrapping, and 2^30 fits an int and is
    // exact as a double.
    layer.seed = static_cast<std::uint64_t>(keys.integer("seed", 0, 0, 1 << 30));
    return layer;
}

}  // namespace soundgen
