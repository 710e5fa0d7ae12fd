/*
 * Tests names against explicit character ranges, so the locale plays no part.
 */
#include "sound_name.h"

#include <algorithm>

namespace soundgen {

bool isValidSoundName(std::string_view name) {
    // all_of is true when there are no characters, hence the separate test for empty.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace soundgen
