#pragma once

#include <cstddef>

#include "audio.h"

namespace soundgen {

double peakOf(const Signal& signal);

// Scales so the loudest sample sits at `peakDb` dBFS; silence is left alone.
void normalisePeak(Signal& signal, double peakDb);

// Raised-cosine fades at both ends, so a sound starts and stops at exactly zero.
void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

// One-pole high-pass near 20 Hz: thuds and filtered noise otherwise leave a DC offset.
void removeDc(Signal& signal);

// Adds everything past `loopLength` back onto the start (wrapping as often as needed) and cuts the
// signal to one loop, so notes and reverb ringing over the loop point continue after the wrap.
void foldLoop(Signal& signal, std::size_t loopLength);

}  // namespace soundgen
