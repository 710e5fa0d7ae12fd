#pragma once

#include <cstdint>

#include "curve.h"
#include "envelope.h"
#include "key_values.h"
#include "svf.h"
#include "wave.h"

namespace soundgen {

// One synthesis voice recipe: a source, its pitch and loudness over time, a filter, modulation and
// optional repeats (grains of debris, jingling coins). Effects stack several; instruments too.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0.0;                   // seconds after the sound or note begins
    double length = 0.1;                  // seconds held; a note's own length replaces it in an instrument
    Curve freq = Curve::constant(440.0);  // Hz in an effect, a multiple of the note's pitch in an instrument
    Curve gain = Curve::constant(1.0);
    EnvelopeShape envelope;

    FilterMode filter = FilterMode::None;
    Curve cutoff = Curve::constant(1000.0);
    double resonance = 0.707;
    bool keyTrack = false;  // cutoff is a multiple of the note's pitch

    double vibratoRate = 0.0;              // Hz
    double vibratoDepth = 0.0;             // semitones
    double fmRatio = 1.0;                  // modulator frequency as a multiple of the carrier
    Curve fmIndex = Curve::constant(0.0);  // phase deviation in radians
    double pulseWidth = 0.5;
    double damping = 0.996;  // plucked string only
    double tone = 0.5;       // plucked string only

    int repeats = 1;
    double every = 0.0;       // seconds between repeats
    double scatter = 0.0;     // random extra delay per repeat, seconds
    double detune = 0.0;      // random pitch offset per repeat, semitones
    double repeatGain = 1.0;  // each repeat is this much quieter than the one before
    std::uint64_t seed = 0;   // changes the noise without changing anything else
};

// Reads a layer's keys; `defaultFreq` is 440 Hz for effects and 1 (the note itself) for instruments.
Layer parseLayer(const KeyValues& keys, double defaultFreq);

}  // namespace soundgen
