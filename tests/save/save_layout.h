#pragma once
#include <string>
#include <vector>

#include "boot/globals.h"

// The save file's sections and keys as the players' data has them, written out here apart from
// the game's reader and writer so that a test can hold the two against each other.
struct SavedNumber {
    std::string section;
    const char* key;
    double fallback;  // what a missing key reads as
    double value;     // what the state in memory holds
};
struct SavedText {
    std::string section;
    const char* key;
    const char* fallback;
    std::string value;
};

std::vector<SavedNumber> saved_numbers(const Globals& g);
std::vector<SavedText> saved_texts(const Globals& g);
// Every saved value as a "section.key=value" row, numbers in their shortest exact form, so two
// states compare with a readable difference.
std::vector<std::string> saved_values(const Globals& g);
// The one value of `section.key` in those rows, or "(none)".
std::string saved_value(const Globals& g, const std::string& section_key);
