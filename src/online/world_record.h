#pragma once
#include <cstdint>
#include <string>

// What the rules read at a world run's start: its seed, the worn hat and its layering mode, and
// the display with its device class.
struct WorldRunStart {
    std::uint64_t seed = 0;
    int hat = 0, hat_layering = 0;
    int display_width = 0, display_height = 0;
    bool large_screen = false;
};

// The run's record as the world server reads it (a JSON object: the name, the install, the start
// above, the input lines from the run room's first frame and the claimed points and seconds).
std::string world_run_record(const std::string& name, const std::string& install, const WorldRunStart& start,
                             const std::string& inputs, std::int64_t points, std::int64_t seconds);
