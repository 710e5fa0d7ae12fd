#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_script.h"

namespace engine {
class JsonValue;
}

// A world run as the game sends it to the world server, and as the server replays it:
//
//   {"name": "Mia",                        the name the world table shows: 1 to 15 characters as a
//                                           player counts them (online/world_name.h)
//    "install": "<32 hex digits>",          the install's random id, which asked for the seed
//    "seed": 4503599627370497,              a seed the server issued, 1 to 2^53 - 1
//    "hat": 36, "hat_layering": 1,          the worn hat (0: none) and its layering mode (0 for none)
//    "display": {"width": 844, "height": 390, "large": false},   the display and its device class
//    "inputs": "12 down 422 195\n13 up\n",  the run's input lines, in the --input script's form
//    "points": 57, "seconds": 41}           what the game says the run made
//
// The hat, its layering and the display are what the rules read at the run's start; nothing
// else a player owns changes a run. The inputs' frames count from the run room's start: frame 0
// is the first frame of the run room, whose layout starts the random source from the seed.
// The lines a player makes are touches, the back key, dialog answers, resizes, banner notices
// and returns; a seed line, a bot line or the world table's answer is no part of a player's run.
struct RunRecord {
    std::string name;
    std::string install;
    std::uint64_t seed = 0;
    int hat = 0;
    int hat_layering = 0;
    int display_width = 1280, display_height = 720;
    bool large_screen = false;
    std::vector<InputEvent> inputs;
    std::int64_t points = 0, seconds = 0;
};

// The frames a run may last, and so the latest frame an input line may name: two hours.
inline constexpr std::int64_t kMostRunFrames = 2LL * 60 * 60 * 60;
// Seeds stay below 2^53, so that a page's JavaScript reads them exactly as numbers.
inline constexpr std::uint64_t kSeedLimit = 1ULL << 53;

// Why a text is not a run: 400 for anything malformed, 413 for a run longer than two hours.
struct RecordFault {
    int status = 0;
    std::string why;
};

// Reads a run from its JSON; false with `fault` set when it is not one.
bool read_run_record(const engine::JsonValue& json, RunRecord& out, RecordFault& fault);
// The record as JSON, in the form read_run_record reads.
std::string write_run_record(const RunRecord& r);

// An install's id: 32 lower-case hexadecimal digits.
bool is_install_id(std::string_view id);
