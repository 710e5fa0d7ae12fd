/*
 * Turns a note name into a frequency: a letter, an optional accidental and one octave digit become
 * a semitone number, which equal temperament maps to Hz.
 */
#include "note.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

struct Letter {
    char name;
    int semitonesFromC;
};

constexpr std::array<Letter, 7> kLetters{{
    {'C', 0},
    {'D', 2},
    {'E', 4},
    {'F', 5},
    {'G', 7},
    {'A', 9},
    {'B', 11},
}};

}  // namespace

double noteFrequency(std::string_view name) {
    auto bad = [&]() { return std::invalid_argument("not a note: '" + std::string(name) + "'"); };
    if (name.size() < 2 || name.size() > 3) throw bad();
    int semitone = -1;
    for (const Letter& letter : kLetters) {
        if (letter.name == name[0]) semitone = letter.semitonesFromC;
    }
    // Tested before the accidental is applied, because Cb rightly takes the semitone to -1: Cb4
    // becomes 59, the same as B3.
    if (semitone < 0) throw bad();
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8') throw bad();
    int octave = name[pos] - '0';
    // A4 gives (4 + 1) * 12 + 9 = 69, so the exponent below is 0 and the result 440 Hz.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundgen
