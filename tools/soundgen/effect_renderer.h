#pragma once

#include "audio.h"
#include "effect.h"

namespace soundgen {

// Peak level of every finished effect: loud enough to read, with headroom for the game's mixer.
inline constexpr double kEffectPeakDb = -3.0;

// Renders variant `variant` (0-based) of an effect, faded at the edges and normalised.
Signal renderEffect(const Effect& effect, int variant);

}  // namespace soundgen
