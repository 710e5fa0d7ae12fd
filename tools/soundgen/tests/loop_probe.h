#pragma once

#include <array>
#include <cstddef>

#include "audio.h"

namespace soundgen::test {

// Above this, worstClick() has found a click; music stays near 5.
inline constexpr double kClickLimit = 8.0;

// Two 50 ms windows of the same noise differ by chance, and the loop point is only one more beat
// line, so it may be the roughest of them by a little: beyond this, seamExcess() found a seam.
inline constexpr double kSeamSlackDb = 1.0;

// Looks at a music loop the way the game plays it: the last sample is followed by the first, so
// every window may run across the loop point. A clean seam is one the ear cannot tell from any
// other beat of the loop.
class LoopProbe {
public:
    explicit LoopProbe(Signal loop);

    // How far the wrap from the last sample to the first jumps, as a share of the 99th-percentile
    // step between neighbouring samples; a fold that went wrong leaves a step far above 1.
    double seamJump() const;

    // The largest |second difference| anywhere, over its RMS in the 10 ms around it. A click is a
    // lone spike well above the texture it sits in; spikes below -60 dBFS are too faint to count.
    double worstClick() const;

    // By how many dB the level across the loop point changes more than it changes across any beat
    // line inside the loop, taken for the whole signal and for each of four bands (bands far below
    // the loudest one are too quiet to hear and are left out).
    double seamExcess(std::size_t beatSamples) const;

private:
    static constexpr std::size_t kBands = 5;  // the whole signal, then four band-passes

    std::array<double, kBands> changesAt(std::size_t at) const;

    Signal loop_;
    std::array<Signal, kBands> bands_;
};

}  // namespace soundgen::test
