#pragma once

#include <string>
#include <vector>

#include "layer.h"
#include "source_line.h"

namespace soundgen {

// A sound effect recipe: layers mixed together, then optional echo and room, then edge fades and
// peak normalisation. With variants > 1 it yields name01, name02, ... each nudged in pitch and time.
struct Effect {
    std::string name;
    int variants = 1;
    double pitchVariance = 0.0;  // semitones either way
    double timeVariance = 0.0;   // fraction either way
    double tail = 0.0;           // seconds kept after the last layer ends, for echo and room
    double echoDelay = 0.0;
    double echoFeedback = 0.0;
    double echoMix = 0.0;
    double reverbMix = 0.0;
    double reverbSize = 0.5;
    std::vector<Layer> layers;

    std::vector<std::string> outputNames() const;
};

// Parses "sound name=... [keys]" lines, each followed by the "layer ..." lines that belong to it.
// Throws std::runtime_error with file:line on any mistake.
std::vector<Effect> parseEffects(const std::vector<SourceLine>& lines);

}  // namespace soundgen
