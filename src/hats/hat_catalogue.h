#pragma once
#include "boot/globals.h"

inline constexpr int kHatCount = 58;  // ids 0 to 57; 0 is no hat

// Hats with a part to play beyond being worn.
inline constexpr double kHatOfTime = 20;    // slows the world until it runs backwards
inline constexpr double kHiddenHat = 21;    // the reward for meeting burrowers often enough
inline constexpr double kFallbackHat = 22;  // what every random draw gives instead of 0, 20, 21, 35
inline constexpr double kCodeOnlyHat = 35;  // only its code grants it
inline constexpr double kHatOfTheFly = 36;  // brings the companion fly

// Overwrites the record with hat `item`'s values; an id outside 0..57 leaves it as it was, so a
// record keeps the last hat its owner looked up.
void hat_stats(double item, HatRecord& record);

// The four rarities: the name a case's reveal writes and the colour names are written in.
struct Rarity {
    const char* name;
    int colour;  // blue-green-red
};
// Rarity 0 to 3; any other value reads as the commonest.
const Rarity& rarity(double itemrarity);

// The overlay sprite of hat `item`, or `previous` for an id outside 0..57: the sprite alone of
// what a lookup would give, for those that draw the worn hat every frame.
double overlay_of(double item, double previous);
