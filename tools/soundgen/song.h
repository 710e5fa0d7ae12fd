#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "layer.h"
#include "source_line.h"

namespace soundgen {

struct SongNote {
    std::size_t step = 0;   // start, in steps from the top of the loop
    std::size_t steps = 1;  // how long it is held
    double freq = 440.0;    // one entry per chord tone
    double velocity = 1.0;
};

struct Track {
    std::string name;
    std::string instrument;
    double gain = 1.0;
    double send = 0.0;   // share of the track fed to the room
    double pitch = 0.0;  // Hz every hit plays at, for drum tracks written as hit patterns
    std::vector<SongNote> notes;
    std::size_t steps = 0;  // length of what was written; it repeats to fill the loop
};

// A music loop: instruments (each one or more layers), tracks of notes on a step grid, and a room.
struct Song {
    std::string name;
    double tempo = 120.0;  // beats per minute
    int stepsPerBeat = 4;
    std::size_t loopSteps = 0;
    double tail = 2.5;  // seconds rendered past the loop for the room to ring out before folding
    double roomSize = 0.5;
    double roomDamp = 0.4;
    double peakDb = -3.0;
    std::map<std::string, std::vector<Layer>> instruments;
    std::vector<Track> tracks;  // notes already repeated to fill the loop

    double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    std::size_t stepSample(std::size_t step) const;
    std::size_t loopSamples() const { return stepSample(loopSteps); }
};

// Throws std::runtime_error with file:line on any mistake, including a track whose length does
// not divide the loop (it could not repeat seamlessly).
Song parseSong(const std::vector<SourceLine>& lines, const std::string& name);

}  // namespace soundgen
