/*
 * Reads the server's command line into ServerOptions and works out where the database lies when
 * none is named. Parsing goes from left to right, writes each value as it is accepted and stops at
 * the first bad one with a line of explanation. Options not given keep the defaults set in the
 * struct. Nothing here touches the disk: the caller makes the folders and opens the files.
 */
#include "app/server/server_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <filesystem>
#include <string_view>

#include "platform/file_storage.h"

namespace {
// The whole text must be the number: "80x" stops at the x and fails, as does an empty text. The
// range is checked after v is written, so v means nothing when the result is false.
bool whole(std::string_view s, int low, int high, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= low && v <= high;
}

// HOST:PORT, with an IPv6 host in brackets ([::1]:8080).
bool host_and_port(std::string_view s, std::string& host, int& port) {
    // The last colon divides, as an IPv6 host has colons of its own: "[::1]:8080" gives "[::1]"
    // and "8080".
    const std::size_t colon = s.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view h = s.substr(0, colon);
    if (h.front() == '[') {
        // Three characters are the least that leaves something between the brackets, so "[]" is
        // refused.
        if (h.size() < 3 || h.back() != ']') return false;
        h = h.substr(1, h.size() - 2);
    }
    host = std::string(h);
    return whole(s.substr(colon + 1), 0, 65535, port);
}
}  // namespace

// The defaults are written out by hand here, so a change to one in ServerOptions needs its line
// changed too.
const char* server_help() {
    return "usage: whisker-dash-server [--listen HOST:PORT] [--database ADDRESS] [--workers N]\n"
           "                           [--replay-seconds S] [--per-address N] [--per-install N] [--assets DIR]\n"
           "The world table of Whisker Dash: it replays every run it is sent and keeps those whose replay\n"
           "ends with the points claimed.\n"
           "  --listen HOST:PORT   where to answer (default 127.0.0.1:8080; port 0 takes a free one)\n"
           "  --database ADDRESS   an SQLite file (a path, or sqlite:PATH), or postgresql://... for a\n"
           "                       database several servers share (default: world.db in the per-user data folder)\n"
           "  --workers N          replay workers (default: one a core)\n"
           "  --replay-seconds S   the longest a replay may take before its run is sent back (default 10)\n"
           "  --per-address N      requests a minute from one address to /api/seeds and /api/runs (default 60)\n"
           "  --per-install N      requests a minute from one install (default 12)\n"
           "  --assets DIR         where the game's generated assets are (default: next to the binary)\n"
           "  --help               this text, then exit 0\n"
           "  --version            the version, then exit 0\n";
}

// An option given twice keeps its last value. --help and --version only set a flag and parsing
// goes on, so a bad option after --help still fails.
bool parse_server_options(int argc, char** argv, ServerOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--version") {
            o.version = true;
            continue;
        }
        // Looked up before the value is fetched, so that an unknown option at the end is called
        // unknown and not short of a value. A name added here needs a branch of its own below,
        // because the last else takes whatever is left as a request limit.
        constexpr std::string_view kTakeValues[] = {"--listen",         "--database",    "--assets",     "--workers",
                                                    "--replay-seconds", "--per-address", "--per-install"};
        if (std::find(std::begin(kTakeValues), std::end(kTakeValues), a) == std::end(kTakeValues))
            return error = "unknown option " + std::string(a), false;
        if (i + 1 >= argc) return error = std::string(a) + " needs a value", false;
        // The next argument is the value whatever it looks like: "--workers --help" fails as a bad
        // number and shows no help.
        const std::string_view v = argv[++i];
        if (a == "--listen") {
            if (!host_and_port(v, o.host, o.port))
                return error = "--listen takes HOST:PORT, such as 127.0.0.1:8080", false;
        } else if (a == "--database" || a == "--assets") {
            if (v.empty()) return error = std::string(a) + " needs a value", false;
            (a == "--database" ? o.database : o.assets) = std::string(v);
        } else if (a == "--workers") {
            if (!whole(v, 1, 1024, o.workers)) return error = "--workers takes a whole number from 1 to 1024", false;
        } else if (a == "--replay-seconds") {
            if (!whole(v, 1, 3600, o.replay_seconds))
                return error = "--replay-seconds takes a whole number of seconds from 1 to 3600", false;
        } else {
            if (!whole(v, 1, 1000000, a == "--per-address" ? o.per_address : o.per_install))
                return error = std::string(a) + " takes a whole number of requests a minute, 1 or more", false;
        }
    }
    return true;
}

std::string default_world_database(std::string_view xdg_data_home, std::string_view home) {
    std::string game_folder = default_save_folder(xdg_data_home, home);
    while (!game_folder.empty() && game_folder.back() == '/') game_folder.pop_back();
    // The slashes had to go first, because the parent of "/d/game/" is "/d/game" while that of
    // "/d/game" is "/d". The result is then "/d/world-server/world.db". A folder of slashes alone
    // ends up empty and gives no place.
    if (game_folder.empty()) return "";
    return (std::filesystem::path(game_folder).parent_path() / "world-server" / "world.db").string();
}
