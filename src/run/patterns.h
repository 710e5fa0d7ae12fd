#pragma once
#include <string>
#include <string_view>
#include <vector>

// The level design: patterns of steps, each step some spawns and a delay to the next firing.

struct PatternSpawn {
    enum class Kind { stone_block, hazard, pickup, enemy, obstacle };
    Kind kind = Kind::stone_block;
    std::vector<int> types;  // one is drawn at the spawn; empty for an enemy
    double x = 0, y = 0;     // where it comes into the world
};

struct PatternStep {
    std::vector<PatternSpawn> spawns;
    std::vector<int> delays;  // one is drawn at the spawn
};

struct Pattern {
    int number = 0;
    std::vector<PatternStep> steps;
};

// Reads a pattern in the level designer's notation: steps separated by ';', each its spawns
// joined by '+' and then its delay; B stone block, H hazard, P pickup at (y) or (x, y), E the
// enemy draw; a list in braces is one of its values. False at the first fault, said in `why`.
bool read_pattern_text(std::string_view text, Pattern& out, std::string& why);

// The patterns by number: the simple ones -5 to -1 and the designed ones 0 to 25. A simple
// obstacle's kind (`obstacle`) is decided by the difficulty at its step.
const Pattern* pattern(int number);

inline constexpr int kDesignedPatterns = 26;
