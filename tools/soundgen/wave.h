#pragma once

namespace soundgen {

// Sound sources a layer can start from; Pluck is a plucked string, the rest are oscillators.
enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

}  // namespace soundgen
