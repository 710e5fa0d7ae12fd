/*
 * An unset or empty environment variable falls back to the built-in address.
 */
#include "screens/profile_link.h"

#include <cstdlib>

namespace {
constexpr const char* kDefault = "https://whiskerdash.games/follow";
}

std::string profile_link() {
    const char* v = std::getenv("WHISKER_PROFILE_URL");
    return v && *v ? v : kDefault;
}
