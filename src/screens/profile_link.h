#pragma once
#include <string>

// The address of the maker's social profile page, opened from the options room: a setting
// (WHISKER_PROFILE_URL in the environment) with our own page as its default.
std::string profile_link();
