#pragma once
#include <string>

// The command line of whisker-dash-server. Every setting has a default, so the server starts
// with none: on localhost, with an SQLite file in the per-user data folder.
struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;          // 0: any free port, which the first line on stdout tells
    std::string database;     // empty: world.db in the per-user data folder
    int workers = 0;          // replay workers; 0: one a core
    int replay_seconds = 10;  // a replay's time cap
    int per_address = 60;     // requests a minute to /api/seeds and /api/runs from one address
    int per_install = 12;     // ... and from one install
    std::string assets;       // empty: next to the binary
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad option returns false with one line in `error`.
bool parse_server_options(int argc, char** argv, ServerOptions& out, std::string& error);
const char* server_help();
// The database when none is given: $XDG_DATA_HOME/whisker-dash/world-server/world.db (or under
// ~/.local/share), beside the game's own save folder; empty when neither gives a place.
std::string default_world_database(std::string_view xdg_data_home, std::string_view home);
