#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
    std::string file;
    std::int64_t frame = -1;  // -1: the last frame
};

// The command line of whisker-dash, shared by the window and the headless runner.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    int display_w = 1280, display_h = 720;
    bool display_given = false;
    bool large_screen = false;
    // (headless) device pixels per display pixel: pictures are drawn at the display's size times
    // this, as a phone's screen shows the page.
    double pixel_ratio = 1;
    std::string save_dir;  // empty: the per-user data folder
    std::string room;      // empty: the title
    std::vector<Screenshot> screenshots;
    std::string input, dump, trace, record;
    std::string stats;  // (window) per-frame timings for the benchmarks
    std::string renderer = "software";
    std::string assets;  // empty: next to the binary
    bool bot = false;    // the game plays itself
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad option returns false with one line in `error`.
bool parse_options(int argc, char** argv, Options& out, std::string& error);
const char* usage();
// Every option in a sentence.
const char* help();
