#pragma once

#include <string_view>

namespace soundgen {

// Names become file names and lookup keys in the game, so keep them to [a-z0-9_].
bool isValidSoundName(std::string_view name);

}  // namespace soundgen
