#pragma once
#include <string>
#include <string_view>

// Where the world table's server answers when nothing else is set.
inline constexpr const char* kDefaultWorldServer = "https://world.whiskerdash.games";

// The world table's server address as a setting gives it, made ready for the API's paths to
// follow it: an https address (as the browser's links are, is_web_address) with no query or
// fragment, or a plain http one to this machine alone (localhost or 127.0.0.1, as a server a
// player runs for themselves), without its trailing slashes. Empty for anything else: the runs of
// a player, their name and install go nowhere else in the clear.
std::string world_server_address(std::string_view setting);
