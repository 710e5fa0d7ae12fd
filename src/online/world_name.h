#pragma once
#include <string_view>

// The most characters a name in the world table has, as a player counts them (grapheme
// clusters), as the name dialog caps it; and the most bytes, room for fifteen emoji families with
// their skin tones, so that no pile of accents on one letter makes a name of any length.
inline constexpr int kWorldNameChars = 15;
inline constexpr int kWorldNameBytes = 600;

// A name the world table can show: 1 to 15 characters of valid UTF-8, none of them a control
// character. The world server refuses any other, and the game asks for another before it sends.
bool is_world_name(std::string_view name);
