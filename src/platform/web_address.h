#pragma once
#include <string_view>

// Whether the game may hand this address to the system's browser: "https://", a host of
// letters, digits, dots and hyphens in non-empty labels that neither start nor end with a
// hyphen, an optional port, then an optional path, query or fragment of the characters an
// address may hold unescaped. No spaces, no control characters, no user name before the host.
bool is_web_address(std::string_view url);
