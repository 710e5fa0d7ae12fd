/*
 * Parses single layer lines and checks the fields they fill. One test sets a long list of keys at
 * once, one checks the defaults, and one checks that a key with no effect or a value out of range
 * is an error rather than being dropped quietly.
 */
#include "layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace soundgen {
namespace {

// Takes the same path as a real line: split, read the keys after the first word, then finish().
// Without finish(), a key that parseLayer leaves unread would go unnoticed.
Layer parse(const std::string& text, double defaultFreq = 440.0) {
    SourceLine line = splitSourceLines("layer " + text, "fx.txt").front();
    KeyValues keys(line, 1);
    Layer layer = parseLayer(keys, defaultFreq);
    keys.finish();
    return layer;
}

TEST(ParseLayer, ReadsEveryKey) {
    Layer layer = parse(
        "wave=pluck at=0.1 len=0.3 f=200>400 gain=1>0 att=0.01 dec=0.2 sus=0.5 rel=0.07 filter=bp cut=900 q=3 "
        "keytrack=1 vib=5:0.5 fmr=2 fmi=1>0 pw=0.3 damp=0.99 tone=0.7 repeat=4 every=0.02 scatter=0.01 "
        "detune=2 rgain=0.8 seed=5");
    EXPECT_EQ(layer.wave, Wave::Pluck);
    EXPECT_DOUBLE_EQ(layer.start, 0.1);
    EXPECT_DOUBLE_EQ(layer.length, 0.3);
    // The midpoint tells the two interpolations apart: pitch glides geometrically, so 200>400
    // gives about 282.8 rather than 300, while gain is linear and 1>0 gives 0.5.
    EXPECT_DOUBLE_EQ(layer.freq.at(0.5), 200.0 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(layer.gain.at(0.5), 0.5);
    EXPECT_DOUBLE_EQ(layer.envelope.attack, 0.01);
    EXPECT_DOUBLE_EQ(layer.envelope.decay, 0.2);
    EXPECT_DOUBLE_EQ(layer.envelope.sustain, 0.5);
    EXPECT_DOUBLE_EQ(layer.envelope.release, 0.07);
    EXPECT_EQ(layer.filter, FilterMode::Bandpass);
    EXPECT_DOUBLE_EQ(layer.cutoff.at(0.0), 900.0);
    EXPECT_DOUBLE_EQ(layer.resonance, 3.0);
    EXPECT_TRUE(layer.keyTrack);
    EXPECT_DOUBLE_EQ(layer.vibratoRate, 5.0);
    EXPECT_DOUBLE_EQ(layer.vibratoDepth, 0.5);
    EXPECT_DOUBLE_EQ(layer.fmRatio, 2.0);
    EXPECT_DOUBLE_EQ(layer.fmIndex.at(0.0), 1.0);
    EXPECT_DOUBLE_EQ(layer.pulseWidth, 0.3);
    EXPECT_DOUBLE_EQ(layer.damping, 0.99);
    EXPECT_DOUBLE_EQ(layer.tone, 0.7);
    EXPECT_EQ(layer.repeats, 4);
    EXPECT_DOUBLE_EQ(layer.every, 0.02);
    EXPECT_DOUBLE_EQ(layer.scatter, 0.01);
    EXPECT_DOUBLE_EQ(layer.detune, 2.0);
    EXPECT_DOUBLE_EQ(layer.repeatGain, 0.8);
    EXPECT_EQ(layer.seed, 5u);
}

// The caller supplies the pitch used when f is absent, so the same parser serves absolute
// frequencies and ratios to a note.
TEST(ParseLayer, DefaultPitchDependsOnContext) {
    EXPECT_DOUBLE_EQ(parse("").freq.at(0.0), 440.0);     // an effect: Hz
    EXPECT_DOUBLE_EQ(parse("", 1.0).freq.at(0.0), 1.0);  // an instrument: the note itself
    EXPECT_EQ(parse("").wave, Wave::Sine);
    EXPECT_EQ(parse("").filter, FilterMode::None);
}

TEST(ParseLayer, RejectsKeysThatWouldBeIgnored) {
    // The cut, q and keytrack cases fail because no filter is set, and damp and tone because the
    // wave is the default sine. The same keys are accepted above with filter=bp and wave=pluck.
    for (const char* text : {"wave=organ", "filter=notch", "cut=500", "q=2", "keytrack=1", "damp=0.9", "tone=0.6",
                             "vib=50:1", "vib=5:20", "repeat=0", "att=-1"}) {
        EXPECT_THROW(parse(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace soundgen
