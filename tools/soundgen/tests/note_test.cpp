/*
 * Checks that noteFrequency turns note names into equal-tempered frequencies in Hz and rejects
 * malformed names with std::invalid_argument.
 */
#include "note.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soundgen {
namespace {

TEST(NoteFrequency, MatchesEqualTemperament) {
    // Octave numbers change at C, so an accidental can cross the boundary: Cb4 equals B3, 246.9417
    // Hz.
    const std::pair<const char*, double> notes[] = {
        {"A4", 440.0},    {"A0", 27.5},     {"C4", 261.6256},  {"E2", 82.4069},   {"G#4", 415.3047}, {"Ab4", 415.3047},
        {"Bb1", 58.2705}, {"B3", 246.9417}, {"Cb4", 246.9417}, {"E#4", 349.2282}, {"C8", 4186.009},
    };
    for (const auto& [name, hz] : notes) EXPECT_NEAR(noteFrequency(name), hz, 1e-3) << name;
}

TEST(NoteFrequency, RejectsOtherText) {
    for (const char* bad : {"", "A", "H4", "a4", "A#", "A9", "A44", "A-1", "Ax4", "#4", "r"}) {
        EXPECT_THROW(noteFrequency(bad), std::invalid_argument) << "'" << bad << "'";
    }
}

}  // namespace
}  // namespace soundgen
