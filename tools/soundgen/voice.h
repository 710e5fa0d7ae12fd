#pragma once

#include <cstdint>

#include "audio.h"
#include "layer.h"

namespace soundgen {

// What the caller decides about one use of a layer: the pitch it plays at, how long it is held.
struct VoiceContext {
    double pitch = 1.0;        // multiplies the layer's frequency curve
    double cutoffScale = 1.0;  // multiplies its cutoff curve
    double timeScale = 1.0;    // stretches its start, length and repeat spacing (effect variants)
    double gate = 0.0;         // seconds held; 0 keeps the layer's own length
    double velocity = 1.0;
    std::uint64_t seed = 0;
};

// Adds every repeat of `layer` into `out` relative to sample `origin`, growing `out` as needed.
void renderLayer(const Layer& layer, const VoiceContext& context, Signal& out, std::size_t origin);

}  // namespace soundgen
